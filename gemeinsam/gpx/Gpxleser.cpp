// SPDX-License-Identifier: GPL-3.0-or-later
#include "Gpxleser.h"

#include "Fehler.h"

#include <QByteArray>
#include <QXmlStreamReader>

#include <charconv>
#include <cmath>
#include <optional>

namespace grosskreis {

namespace {

std::string utf8(QStringView s)
{
    return s.toString().toStdString();
}

std::optional<double> zahl(QStringView text, double grenze)
{
    const std::string s = utf8(text.trimmed());
    double x = 0;
    const auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), x);
    if (s.empty() || fehler != std::errc() || ende != s.data() + s.size() || !(std::abs(x) <= grenze))
        return std::nullopt;
    return x;
}

class Gpxleser {
public:
    explicit Gpxleser(std::string_view daten)
        : xml_(QByteArray::fromRawData(daten.data(), static_cast<qsizetype>(daten.size())))
    {
    }

    Gpxroute lies()
    {
        if (!naechstesElement())
            scheitere("Die Datei enthält kein XML-Element.");
        if (xml_.name() != QLatin1String("gpx"))
            scheitere("Die Datei ist keine GPX-Datei: ihr äußerstes Element ist <" + utf8(xml_.name()) +
                      ">, nicht <gpx>.");
        Gpxroute wegpunkte;
        wegpunkte.ausWegpunkten = true;
        while (naechstesElement()) {
            if (xml_.name() == QLatin1String("rte"))
                return route();
            if (xml_.name() == QLatin1String("wpt"))
                nimmPunkt(wegpunkte, "Wegpunkt");
            else
                xml_.skipCurrentElement();
            pruefe();
        }
        if (wegpunkte.punkte.empty())
            scheitere("Die Datei enthält weder eine Route (<rte>) noch Wegpunkte (<wpt>).");
        return wegpunkte;
    }

private:
    // The next start of an element among the children of the current one;
    // false at its end.
    bool naechstesElement()
    {
        while (!xml_.atEnd()) {
            const QXmlStreamReader::TokenType t = xml_.readNext();
            if (t == QXmlStreamReader::DTD)
                scheitere("Die Datei enthält eine Dokumenttypdeklaration (DTD); solche Dateien liest das "
                          "Programm nicht, damit keine Entität eingesetzt und nichts von außen geholt wird.");
            if (t == QXmlStreamReader::StartElement)
                return true;
            if (t == QXmlStreamReader::EndElement)
                return false;
        }
        pruefe();
        return false;
    }

    void pruefe()
    {
        if (xml_.hasError())
            scheitere("Die Datei ist kein gültiges XML: " + xml_.errorString().toStdString() + " (Zeile " +
                      std::to_string(xml_.lineNumber()) + ").");
    }

    Gpxroute route()
    {
        Gpxroute r;
        while (naechstesElement()) {
            if (xml_.name() == QLatin1String("rtept"))
                nimmPunkt(r, "Routenpunkt");
            else if (xml_.name() == QLatin1String("name"))
                r.name = utf8(xml_.readElementText(QXmlStreamReader::SkipChildElements));
            else
                xml_.skipCurrentElement();
            pruefe();
        }
        pruefe();
        if (r.punkte.empty())
            scheitere("Die erste Route der Datei hat keine Punkte.");
        return r;
    }

    void nimmPunkt(Gpxroute& r, const std::string& was)
    {
        if (r.punkte.size() == kMeisteGpxPunkte)
            scheitere("Die Datei hat mehr als " + std::to_string(kMeisteGpxPunkte) + " " + was +
                      "e; eine Reise nimmt höchstens " + std::to_string(kMeisteStationen) + " Stationen.");
        const std::size_t nummer = r.punkte.size() + 1;
        const auto breite = zahl(xml_.attributes().value(QLatin1String("lat")), 90);
        const auto laenge = zahl(xml_.attributes().value(QLatin1String("lon")), 180);
        if (!breite || !laenge)
            scheitere(was + " " + std::to_string(nummer) + " (Zeile " + std::to_string(xml_.lineNumber()) +
                      ") hat keine gültige Position: lat »" +
                      utf8(xml_.attributes().value(QLatin1String("lat"))) + "«, lon »" +
                      utf8(xml_.attributes().value(QLatin1String("lon"))) + "«.");
        Gpxpunkt p{{*breite, *laenge}, {}};
        while (naechstesElement()) {
            if (xml_.name() == QLatin1String("name"))
                p.name = utf8(xml_.readElementText(QXmlStreamReader::SkipChildElements));
            else
                xml_.skipCurrentElement();
        }
        pruefe();
        r.punkte.push_back(std::move(p));
    }

    [[noreturn]] static void scheitere(const std::string& meldung) { throw Fehler(meldung); }

    QXmlStreamReader xml_;
};

} // namespace

Gpxroute leseGpxRoute(std::string_view daten)
{
    if (daten.find_first_not_of(" \t\r\n") == std::string_view::npos)
        throw Fehler("Die Datei ist leer.");
    if (daten.size() > kGroessteGpxDatei)
        throw Fehler("Die Datei ist größer als " + std::to_string(kGroessteGpxDatei >> 20) +
                     " MiB; so große GPX-Dateien liest das Programm nicht.");
    return Gpxleser(daten).lies();
}

} // namespace grosskreis
