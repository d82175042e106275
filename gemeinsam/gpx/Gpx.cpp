// SPDX-License-Identifier: GPL-3.0-or-later
#include "Gpx.h"

#include "Festkomma.h"
#include "Maskierung.h"
#include "Route.h"
#include "Zahltext.h"

#include <QString>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace grosskreis {

namespace {

const QString kNamensraum = QStringLiteral("http://www.topografix.com/GPX/1/1");
const QString kSchemaort =
    QStringLiteral("http://www.topografix.com/GPX/1/1 http://www.topografix.com/GPX/1/1/gpx.xsd");
const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QString kProgramm = QStringLiteral("Großkreisrechner");
const QString kHeimat = QStringLiteral("https://www.zentavo.example.com/grosskreis/");

QString text(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QString latin1(const std::string& s)
{
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

// Writes the parts of a GPX document into a string. The writer works on a
// QString, which each part then appends to the target as UTF-8 in one
// piece: on a device the writer would encode and pass on every fragment by
// itself, at several times the cost.
class Gpxtext {
public:
    explicit Gpxtext(std::string trenner) : trenner_(std::move(trenner))
    {
        xml_.setAutoFormatting(true);
        xml_.setAutoFormattingIndent(2);
    }

    // Appends what was written since the last call.
    void gibAb(std::string& ziel)
    {
        const QByteArray utf8 = text_.toUtf8();
        ziel.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
        text_.clear();
    }

    void anfang(const QString& name, const QString& beschreibung)
    {
        // The declaration by hand: on a QString the writer leaves out the
        // encoding, which the bytes that reach the file are in.
        text_ = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
        xml_.writeStartElement(QStringLiteral("gpx"));
        xml_.writeDefaultNamespace(kNamensraum);
        xml_.writeNamespace(kXsi, QStringLiteral("xsi"));
        xml_.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
        xml_.writeAttribute(QStringLiteral("creator"), kProgramm + QStringLiteral(" " GROSSKREIS_VERSION));
        xml_.writeAttribute(kXsi, QStringLiteral("schemaLocation"), kSchemaort);
        xml_.writeStartElement(QStringLiteral("metadata"));
        xml_.writeTextElement(QStringLiteral("name"), name);
        xml_.writeTextElement(QStringLiteral("desc"), beschreibung);
        xml_.writeStartElement(QStringLiteral("link"));
        xml_.writeAttribute(QStringLiteral("href"), kHeimat);
        xml_.writeTextElement(QStringLiteral("text"), kProgramm);
        xml_.writeEndElement(); // link
        xml_.writeEndElement(); // metadata
    }

    void ende()
    {
        xml_.writeEndElement(); // gpx
        xml_.writeEndDocument();
    }

    // A <rte> with every point of the list.
    void route(const QString& name, std::uint64_t nummer, const Route& route, const Wegpunkte& wp,
               const Gpxnamen& namen, std::string_view kommentar = {})
    {
        xml_.writeStartElement(QStringLiteral("rte"));
        xml_.writeTextElement(QStringLiteral("name"), name);
        if (!kommentar.empty())
            xml_.writeTextElement(QStringLiteral("cmt"), text(kommentar));
        xml_.writeTextElement(QStringLiteral("desc"),
                              text("Großkreis " + zweiStellenText(route.entfernungKm(), trenner_) +
                                   " km, Anfangskurs " + zweiStellenText(route.kurs(), trenner_) + "°"));
        if (nummer > 0)
            xml_.writeTextElement(QStringLiteral("number"), QString::number(nummer));
        const std::size_t n = wp.punkte.size();
        const auto nameVon = [&](std::size_t i) {
            return i == 0 ? namen.von : i + 1 == n ? namen.nach : wegpunktname(i, n);
        };
        // The descriptions are put together as UTF-8 and handed over once
        // each.
        std::string beschreibung;
        for (std::size_t i = 0; i < n; ++i) {
            const Wegpunkt& p = wp.punkte[i];
            xml_.writeStartElement(QStringLiteral("rtept"));
            punkt(p.punkt);
            xml_.writeTextElement(QStringLiteral("name"), text(nameVon(i)));
            beschreibung = i == 0       ? "Start"
                           : i + 1 == n ? "Ziel, " + zweiStellenText(p.abStartKm, trenner_) + " km ab Start"
                                        : zweiStellenText(p.abStartKm, trenner_) + " km ab Start";
            if (p.weiter)
                beschreibung += ". Kurs " + zweiStellenText(p.weiter->kurs, trenner_) + "° für " +
                                zweiStellenText(p.weiter->streckeKm, trenner_) + " km bis " + nameVon(i + 1);
            xml_.writeTextElement(QStringLiteral("desc"), text(beschreibung));
            xml_.writeEndElement(); // rtept
        }
        xml_.writeEndElement(); // rte
    }

    // A <trk> of one segment through the points.
    void spur(const QString& name, const std::vector<Punkt>& punkte)
    {
        xml_.writeStartElement(QStringLiteral("trk"));
        xml_.writeTextElement(QStringLiteral("name"), name);
        xml_.writeStartElement(QStringLiteral("trkseg"));
        for (const Punkt& p : punkte) {
            xml_.writeEmptyElement(QStringLiteral("trkpt"));
            punkt(p);
        }
        xml_.writeEndElement(); // trkseg
        xml_.writeEndElement(); // trk
    }

private:
    void punkt(const Punkt& p)
    {
        xml_.writeAttribute(QStringLiteral("lat"), latin1(zahlMitPunkt(p.breite, 6)));
        xml_.writeAttribute(QStringLiteral("lon"), latin1(gpxLaenge(p.laenge)));
    }

    std::string trenner_;
    QString text_;
    QXmlStreamWriter xml_{&text_};
};

class Gpxstapel : public Dokumentschreiber {
public:
    explicit Gpxstapel(const Ausgabeoptionen& o) : teilung_(o.wegpunkte), gpx_(o.trenner) {}

    void anfang(std::string& ziel) override
    {
        gpx_.anfang(QStringLiteral("Großkreisrouten"),
                    QStringLiteral("Routen auf dem Großkreis (Kugel mit 6378 km Radius), eine je "
                                   "beantworteter Eingabezeile"));
        gpx_.gibAb(ziel);
    }
    void ergebnis(std::string& ziel, std::uint64_t zeile, const Route& route, const Ortsnamen& orte) override
    {
        // The line's ID, where there is one, as the route's comment, in
        // visible escapes: XML has no place for control characters.
        gpx_.route(QStringLiteral("Zeile %1").arg(zeile), zeile, route, wegpunkte(route, teilung_), {},
                   sichtbar(orte.id));
        gpx_.gibAb(ziel);
    }
    // GPX has no error record: the line is left out, and named on standard
    // error.
    void fehler(std::string&, std::string& meldungen, std::uint64_t zeile, std::string_view meldung,
                std::string_view) override
    {
        meldungen += "Zeile " + std::to_string(zeile) + ": ";
        haengeSichtbarAn(meldungen, meldung);
        meldungen += '\n';
    }
    void ende(std::string& ziel) override
    {
        gpx_.ende();
        gpx_.gibAb(ziel);
    }

private:
    std::optional<Teilung> teilung_;
    Gpxtext gpx_;
};

} // namespace

std::string gpxLaenge(double laenge)
{
    double l = std::rint(laenge * 1e6) / 1e6;
    if (l >= 180)
        l -= 360;
    else if (l < -180)
        l += 360;
    return zahlMitPunkt(l, 6);
}

std::unique_ptr<Dokumentschreiber> gpxSchreiber(const Ausgabeoptionen& optionen)
{
    return std::make_unique<Gpxstapel>(optionen);
}

std::string gpxDatei(const Route& route, const Wegpunkte& wp, std::string_view trenner, const Gpxnamen& namen)
{
    std::string datei;
    Gpxtext gpx{std::string(trenner)};
    const QString name = text(namen.von) + QStringLiteral(" – ") + text(namen.nach);
    gpx.anfang(QStringLiteral("Großkreisroute ") + name,
               QStringLiteral("Großkreis auf einer Kugel mit 6378 km Radius, mit Wegpunkten und den "
                              "Kursen der Loxodromen zwischen ihnen"));
    gpx.route(name, 0, route, wp, namen);
    const int schritte = std::max(1, static_cast<int>(std::ceil(route.entfernungRohKm() / kSpurSchrittKm)));
    gpx.spur(QStringLiteral("Großkreis ") + name, route.routenpunkte(schritte + 1));
    gpx.ende();
    gpx.gibAb(datei);
    return datei;
}

} // namespace grosskreis
