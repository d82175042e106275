// SPDX-License-Identifier: GPL-3.0-or-later
// Batch mode of grosskreis-cli: one line of twelve texts in, one answer out.
#pragma once

#include "Ausgabe.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace grosskreis {

// Longest input line the batch mode takes, not counting the CR of a CRLF
// line end; longer lines are answered with an error and skipped, so memory
// stays bounded whatever comes in.
inline constexpr std::size_t kMaxZeilenlaenge = 1 << 20;

// A read or write error; the message says which ("Lesefehler: ...",
// "Schreibfehler: ...").
class EinAusgabefehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Thrown by a Zeilenarbeit where no line of the input can be answered as
// the options ask (a header line without a column they name): the batch
// stops there, its answers so far closed as after a read error.
class Stapelabbruch : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Computes one line (without its line end) and adds its answer to
// `ausgabe`. Fields are separated by spaces, tabs and other ASCII white
// space and read with the separator of the output options. `nummer` counts
// lines from 1. Returns whether the line succeeded.
bool verarbeiteZeile(std::string_view zeile, std::uint64_t nummer, Ausgabe& ausgabe);

// What answers the lines of a batch.
class Zeilenarbeit {
public:
    virtual ~Zeilenarbeit() = default;
    // Answers one line (without its line end) into `ausgabe`, as
    // verarbeiteZeile does; returns whether the line succeeded.
    virtual bool operator()(std::string_view zeile, std::uint64_t nummer, Ausgabe& ausgabe) = 0;
    // Whether from here on every line gets exactly one answer, made from
    // that line alone, so that copies (kopie()) may answer lines on other
    // threads. Until then the lines are answered here, one after the other.
    virtual bool unabhaengig() const { return true; }
    // A copy for another thread, as this one stands.
    virtual std::unique_ptr<Zeilenarbeit> kopie() const = 0;
};

// The twelve texts of a line, by verarbeiteZeile.
class Zwoelfwerte final : public Zeilenarbeit {
public:
    bool operator()(std::string_view zeile, std::uint64_t nummer, Ausgabe& ausgabe) override
    {
        return verarbeiteZeile(zeile, nummer, ausgabe);
    }
    std::unique_ptr<Zeilenarbeit> kopie() const override { return std::make_unique<Zwoelfwerte>(); }
};

struct Stapeloptionen {
    // Threads that compute the answers: with more than one, the lines go in
    // chunks to that many threads, each with its own copy of the work and
    // its own Ausgabe (from neueAusgabe, made as the one passed in), and
    // the answers are written in the input's order, byte for byte as one
    // thread writes them.
    unsigned kerne = 1;
    std::function<std::unique_ptr<Ausgabe>()> neueAusgabe;
    // Messages of formats without error records (GPX).
    std::FILE* meldungen = stderr;
};

// Reads lines from `ein` until its end and writes an answer for each to
// `aus` (by `arbeit`), framed by the format's beginning and end, and the
// messages of formats without error records (GPX) to optionen.meldungen. A
// UTF-8 byte-order mark at the very start is skipped. Whatever the threads,
// every line read is answered and written before a read that may have to
// wait for more input (a pipe or terminal with nothing to read yet): a
// program that writes one line and waits for its answer is never left
// hanging. Memory stays bounded: a line of at most kMaxZeilenlaenge and,
// with several threads, a fixed number of chunks of lines on their way.
// Returns whether every line succeeded; throws EinAusgabefehler on a read
// or write error of `aus` (after a read error the answers so far are still
// closed properly), and passes on a Stapelabbruch after closing them.
bool verarbeiteStapel(int ein, std::FILE* aus, Ausgabe& ausgabe, Zeilenarbeit& arbeit,
                      const Stapeloptionen& optionen = {});

// The twelve texts of every line, on one thread.
bool verarbeiteStapel(int ein, std::FILE* aus, Ausgabe& ausgabe);

} // namespace grosskreis
