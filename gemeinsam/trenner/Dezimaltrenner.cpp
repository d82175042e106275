// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dezimaltrenner.h"

#include <QLocale>
#include <QString>

#include <cstdlib>

namespace grosskreis {

std::string dezimaltrennerFuer(std::string_view lcAll, std::string_view lcNumeric, std::string_view lang)
{
    std::string_view name = !lcAll.empty() ? lcAll : !lcNumeric.empty() ? lcNumeric : lang;
    // QLocale("") would mean the default locale, not "C".
    if (name.empty() || name == "C" || name == "POSIX" || name.substr(0, 2) == "C.")
        return ".";
    const QLocale locale(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    const QString punkt = locale.decimalPoint();
    return punkt.isEmpty() ? std::string(".") : punkt.toStdString();
}

const std::string& dezimaltrenner()
{
    const auto umgebung = [](const char* name) {
        const char* wert = std::getenv(name);
        return std::string_view(wert ? wert : "");
    };
    static const std::string trenner =
        dezimaltrennerFuer(umgebung("LC_ALL"), umgebung("LC_NUMERIC"), umgebung("LANG"));
    return trenner;
}

} // namespace grosskreis
