// SPDX-License-Identifier: GPL-3.0-or-later
// One run of a program for the tests of the command line: its arguments,
// exactly the environment given, standard input, output and error in
// files; what it wrote and how it ended.
#pragma once

#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace kommandozeile {

struct Lauf {
    int status = -1; // the exit status; -1 where it did not exit
    std::string aus;
    std::string err;
};

inline std::string lies(const std::string& pfad)
{
    std::ifstream f(pfad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Runs `programm` with `argumente` and no other environment than
// `umgebung`; standard input from the file `ein`, output and error into
// `aus` and `err`. The output is read back unless `ausLesen` is false (a
// device such as /dev/full).
inline Lauf starte(const std::string& programm, const std::vector<std::string>& argumente,
                   const std::vector<std::string>& umgebung, const std::string& ein, const std::string& aus,
                   const std::string& err, bool ausLesen = true)
{
    std::vector<std::string> arg{programm};
    arg.insert(arg.end(), argumente.begin(), argumente.end());
    std::vector<char*> argv;
    for (auto& a : arg)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = umgebung;
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 0, ein.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, 1, aus.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&aktionen, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    Lauf lauf;
    if (posix_spawn(&pid, argv[0], &aktionen, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        lauf.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&aktionen);
    if (ausLesen)
        lauf.aus = lies(aus);
    lauf.err = lies(err);
    return lauf;
}

} // namespace kommandozeile
