// SPDX-License-Identifier: GPL-3.0-or-later
#include "Gpx.h"

#include "Route.h"

#include <QIODevice>
#include <QString>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

namespace grosskreis {

namespace {

const QString kNamensraum = QStringLiteral("http://www.topografix.com/GPX/1/1");
const QString kSchemaort =
    QStringLiteral("http://www.topografix.com/GPX/1/1 http://www.topografix.com/GPX/1/1/gpx.xsd");
const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QString kProgramm = QStringLiteral("Großkreisrechner");
const QString kHeimat = QStringLiteral("https://www.zentavo.example.com/grosskreis/");

// A device that appends what is written to a string: the writer's output
// goes straight into the answers' buffer.
class Anhaenger : public QIODevice {
public:
    Anhaenger() { open(QIODevice::WriteOnly); }
    void setzeZiel(std::string& ziel) { ziel_ = &ziel; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* daten, qint64 laenge) override
    {
        ziel_->append(daten, static_cast<std::size_t>(laenge));
        return laenge;
    }

private:
    std::string* ziel_ = nullptr;
};

QString text(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Hundredths, as the map window shows its figures: "17011,59", "0,10".
QString zweiStellen(double x, std::string_view trenner)
{
    QString t = QString::number(hundertstel(x), 'f', 2);
    if (t == QLatin1String("-0.00"))
        t.remove(0, 1);
    return t.replace(QLatin1Char('.'), text(trenner));
}

QString grad(double x)
{
    return QString::fromStdString(zahlMitPunkt(x, 6));
}

// Writes the parts of a GPX document into a string.
class Gpxtext {
public:
    explicit Gpxtext(std::string trenner) : trenner_(std::move(trenner))
    {
        xml_.setAutoFormatting(true);
        xml_.setAutoFormattingIndent(2);
    }

    void setzeZiel(std::string& ziel) { geraet_.setzeZiel(ziel); }

    void anfang(const QString& name, const QString& beschreibung)
    {
        xml_.writeStartDocument();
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
    void route(const QString& name, std::uint64_t nummer, const Arbeitswerte& w, const Wegpunkte& wp,
               const Gpxnamen& namen)
    {
        xml_.writeStartElement(QStringLiteral("rte"));
        xml_.writeTextElement(QStringLiteral("name"), name);
        xml_.writeTextElement(QStringLiteral("desc"),
                              QStringLiteral("Großkreis %1 km, Anfangskurs %2°")
                                  .arg(zweiStellen(w.Entfernung, trenner_), zweiStellen(w.Kurs, trenner_)));
        if (nummer > 0)
            xml_.writeTextElement(QStringLiteral("number"), QString::number(nummer));
        const std::size_t n = wp.punkte.size();
        const auto nameVon = [&](std::size_t i) {
            return i == 0 ? text(namen.von) : i + 1 == n ? text(namen.nach) : text(wegpunktname(i, n));
        };
        for (std::size_t i = 0; i < n; ++i) {
            const Wegpunkt& p = wp.punkte[i];
            xml_.writeStartElement(QStringLiteral("rtept"));
            punkt(p.punkt);
            xml_.writeTextElement(QStringLiteral("name"), nameVon(i));
            QString beschreibung =
                i == 0       ? QStringLiteral("Start")
                : i + 1 == n ? QStringLiteral("Ziel, %1 km ab Start").arg(zweiStellen(p.abStartKm, trenner_))
                             : QStringLiteral("%1 km ab Start").arg(zweiStellen(p.abStartKm, trenner_));
            if (p.weiter)
                beschreibung += QStringLiteral(". Kurs %1° für %2 km bis %3")
                                    .arg(zweiStellen(p.weiter->kurs, trenner_),
                                         zweiStellen(p.weiter->streckeKm, trenner_), nameVon(i + 1));
            xml_.writeTextElement(QStringLiteral("desc"), beschreibung);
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
        xml_.writeAttribute(QStringLiteral("lat"), grad(p.breite));
        xml_.writeAttribute(QStringLiteral("lon"), QString::fromStdString(gpxLaenge(p.laenge)));
    }

    std::string trenner_;
    Anhaenger geraet_;
    QXmlStreamWriter xml_{&geraet_};
};

class Gpxstapel : public Dokumentschreiber {
public:
    explicit Gpxstapel(std::string trenner) : gpx_(std::move(trenner)) {}

    void anfang(std::string& ziel) override
    {
        gpx_.setzeZiel(ziel);
        gpx_.anfang(QStringLiteral("Großkreisrouten"),
                    QStringLiteral("Routen auf dem Großkreis (Kugel mit 6378 km Radius), eine je "
                                   "beantworteter Eingabezeile"));
    }
    void route(std::string& ziel, std::uint64_t zeile, const Arbeitswerte& w, const Wegpunkte& wp) override
    {
        gpx_.setzeZiel(ziel);
        gpx_.route(QStringLiteral("Zeile %1").arg(zeile), zeile, w, wp, {});
    }
    void ende(std::string& ziel) override
    {
        gpx_.setzeZiel(ziel);
        gpx_.ende();
    }

private:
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

std::unique_ptr<Dokumentschreiber> gpxSchreiber(std::string trenner)
{
    return std::make_unique<Gpxstapel>(std::move(trenner));
}

std::string gpxDatei(const Arbeitswerte& w, const Wegpunkte& wp, std::string_view trenner,
                     const Gpxnamen& namen)
{
    std::string datei;
    Gpxtext gpx{std::string(trenner)};
    gpx.setzeZiel(datei);
    const QString route = text(namen.von) + QStringLiteral(" – ") + text(namen.nach);
    gpx.anfang(QStringLiteral("Großkreisroute ") + route,
               QStringLiteral("Großkreis auf einer Kugel mit 6378 km Radius, mit Wegpunkten und den "
                              "Kursen der Loxodromen zwischen ihnen"));
    gpx.route(route, 0, w, wp, namen);
    const int schritte = std::max(1, static_cast<int>(std::ceil(w.EntfernungRoh / kSpurSchrittKm)));
    gpx.spur(QStringLiteral("Großkreis ") + route, routenpunkte(w, schritte + 1));
    gpx.ende();
    return datei;
}

} // namespace grosskreis
