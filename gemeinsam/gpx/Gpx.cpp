// SPDX-License-Identifier: GPL-3.0-or-later
#include "Gpx.h"

#include "Feldsatz.h"
#include "Festkomma.h"
#include "Maskierung.h"
#include "Reise.h"
#include "Route.h"
#include "Zahltext.h"

#include <QString>
#include <QTemporaryFile>
#include <QXmlStreamWriter>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>

namespace grosskreis {

namespace {

const QString kNamensraum = QStringLiteral("http://www.topografix.com/GPX/1/1");
const QString kSchemaort =
    QStringLiteral("http://www.topografix.com/GPX/1/1 http://www.topografix.com/GPX/1/1/gpx.xsd");
const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QString kProgramm = QStringLiteral("Großkreisrechner");

QString text(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// A longitude rounded to six decimals, in [-180, 180) (gpxLaenge()).
double gpxLaengeGerundet(double laenge)
{
    double l = std::rint(laenge * 1e6) / 1e6;
    if (l >= 180)
        l -= 360;
    else if (l < -180)
        l += 360;
    return l;
}

QString latin1(const std::string& s)
{
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

// What a journey's station says: "Start", or the leg to it, and its
// arrival in local time where the journey has times.
std::string stationstext(const Reise& reise, std::size_t i, const Ankunft* ankunft, std::string_view trenner)
{
    std::string t;
    if (i == 0) {
        t = "Start";
    } else {
        const Etappe& e = reise.etappen[i - 1];
        t = "Etappe " + std::to_string(i) + ": ";
        t += e.route ? zweiStellenText(e.entfernungKm, trenner) + " km, Anfangskurs " +
                           zweiStellenText(e.route->kurs(), trenner) + "°, bisher " +
                           zweiStellenText(e.bisherKm, trenner) + " km"
                     : sichtbar(e.fehler);
    }
    if (ankunft && !ankunft->ortszeit.empty())
        t += std::string(i == 0 ? ", Abfahrt " : ", Ankunft ") + ankunft->ortszeit + " (" +
             ankunft->zeitzone + ")";
    return t;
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

    std::string_view trenner() const { return trenner_; }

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

    // A <trk> of one segment through the points, numbered where `nummer`
    // is not 0. The points, a thousand and more of nothing but numbers, are
    // put together here as the writer would write them, at a fifth of its
    // cost: the writer leaves the segment empty ("<trkseg/>"), and they take
    // its place.
    void spur(const QString& name, std::uint64_t nummer, const std::vector<Punkt>& punkte)
    {
        spuren(name, nummer, {punkte});
    }

    // The same with a segment for each list of points (a journey's legs).
    void spuren(const QString& name, std::uint64_t nummer, const std::vector<std::vector<Punkt>>& segmente)
    {
        xml_.writeStartElement(QStringLiteral("trk"));
        xml_.writeTextElement(QStringLiteral("name"), name);
        if (nummer > 0)
            xml_.writeTextElement(QStringLiteral("number"), QString::number(nummer));
        qsizetype stelle = text_.size();
        for (std::size_t i = 0; i < segmente.size(); ++i)
            xml_.writeEmptyElement(QStringLiteral("trkseg"));
        xml_.writeEndElement(); // trk
        const QString leer = QStringLiteral("<trkseg/>");
        for (const std::vector<Punkt>& punkte : segmente) {
            stelle = text_.indexOf(leer, stelle);
            if (stelle < 0)
                throw std::logic_error("QXmlStreamWriter wrote an empty <trkseg> unlike <trkseg/>");
            const QString segmenttext = QString::fromLatin1(segment(punkte));
            text_.replace(stelle, leer.size(), segmenttext);
            stelle += segmenttext.size();
        }
    }

    // A journey's <rte>: a <rtept> for each station, named after it, with
    // its arrival in UTC as its <time> where the journey has times, and
    // the leg to it in its <desc>.
    void reiseroute(const QString& name, std::uint64_t nummer, const Reise& reise)
    {
        xml_.writeStartElement(QStringLiteral("rte"));
        xml_.writeTextElement(QStringLiteral("name"), name);
        xml_.writeTextElement(QStringLiteral("desc"),
                              text("Reise über " + std::to_string(reise.etappen.size()) +
                                   (reise.etappen.size() == 1 ? " Etappe" : " Etappen") + ", Großkreise " +
                                   zweiStellenText(reise.gesamtKm, trenner_) + " km"));
        if (nummer > 0)
            xml_.writeTextElement(QStringLiteral("number"), QString::number(nummer));
        const bool mitZeiten = reise.ankuenfte.size() == reise.stationen.size();
        for (std::size_t i = 0; i < reise.stationen.size(); ++i) {
            xml_.writeStartElement(QStringLiteral("rtept"));
            punkt(reise.stationen[i].position);
            if (mitZeiten && !reise.ankuenfte[i].utc.empty())
                xml_.writeTextElement(QStringLiteral("time"), text(reise.ankuenfte[i].utc));
            xml_.writeTextElement(QStringLiteral("name"), text(sichtbar(reise.stationen[i].name)));
            xml_.writeTextElement(
                QStringLiteral("desc"),
                text(stationstext(reise, i, mitZeiten ? &reise.ankuenfte[i] : nullptr, trenner_)));
            xml_.writeEndElement(); // rtept
        }
        xml_.writeEndElement(); // rte
    }

    // A <rte> of a few named points with their descriptions.
    struct Streckenpunkt {
        Punkt punkt;
        std::string name;
        std::string beschreibung;
    };
    void strecke(const QString& name, std::uint64_t nummer, std::string_view beschreibung,
                 std::initializer_list<Streckenpunkt> punkte)
    {
        xml_.writeStartElement(QStringLiteral("rte"));
        xml_.writeTextElement(QStringLiteral("name"), name);
        xml_.writeTextElement(QStringLiteral("desc"), text(beschreibung));
        if (nummer > 0)
            xml_.writeTextElement(QStringLiteral("number"), QString::number(nummer));
        for (const Streckenpunkt& p : punkte) {
            xml_.writeStartElement(QStringLiteral("rtept"));
            punkt(p.punkt);
            xml_.writeTextElement(QStringLiteral("name"), text(p.name));
            xml_.writeTextElement(QStringLiteral("desc"), text(p.beschreibung));
            xml_.writeEndElement(); // rtept
        }
        xml_.writeEndElement(); // rte
    }

private:
    // "<trkseg>", a line "<trkpt lat=... lon=.../>" for each point, indented
    // as the writer indents, and "</trkseg>".
    static std::string segment(const std::vector<Punkt>& punkte)
    {
        constexpr std::string_view kPunkt = "\n      <trkpt lat=\"", kLaenge = "\" lon=\"", kEnde = "\"/>";
        std::string s = "<trkseg>";
        s.reserve(s.size() + punkte.size() * (kPunkt.size() + kLaenge.size() + kEnde.size() + 2 * 12) + 16);
        const auto zahl = [&s](double x) {
            char puffer[kZahlPlatz];
            char* ende = schreibeZahlMitPunkt(puffer, x, kMillionstel);
            s.append(puffer, ende ? ende : puffer); // as zahlMitPunkt: nothing where not finite
        };
        for (const Punkt& p : punkte) {
            s += kPunkt;
            zahl(p.breite);
            s += kLaenge;
            zahl(gpxLaengeGerundet(p.laenge));
            s += kEnde;
        }
        s += "\n    </trkseg>";
        return s;
    }

    void punkt(const Punkt& p)
    {
        xml_.writeAttribute(QStringLiteral("lat"), latin1(zahlMitPunkt(p.breite, 6)));
        xml_.writeAttribute(QStringLiteral("lon"), latin1(gpxLaenge(p.laenge)));
    }

    std::string trenner_;
    QString text_;
    QXmlStreamWriter xml_{&text_};
};

// The great circle from start to destination, a point at least every
// kSpurSchrittKm.
std::vector<Punkt> spurpunkte(const Route& route)
{
    const int schritte = std::max(1, static_cast<int>(std::ceil(route.entfernungRohKm() / kSpurSchrittKm)));
    return route.routenpunkte(schritte + 1);
}

QString routenname(const Gpxnamen& namen)
{
    return text(namen.von) + QStringLiteral(" – ") + text(namen.nach);
}

// The tracks of the batch's document, held until every route is written:
// in memory up to kImSpeicher bytes, beyond that in a temporary file, so
// that memory stays bounded however many lines come.
class Spurlager {
public:
    // Adds `text` to what is held and empties it.
    void lege(std::string& text)
    {
        speicher_ += text;
        text.clear();
        if (speicher_.size() > kImSpeicher)
            lagereAus();
    }

    // Appends the next piece of what is held to `ziel`, in order; false
    // when nothing is left.
    bool gib(std::string& ziel)
    {
        if (!datei_) {
            if (speicher_.empty())
                return false;
            ziel += speicher_;
            speicher_ = {};
            return true;
        }
        if (!lesend_) {
            lagereAus();
            if (!datei_->seek(0))
                scheitere();
            lesend_ = true;
        }
        const std::size_t bisher = ziel.size();
        ziel.resize(bisher + kStueck);
        const qint64 gelesen = datei_->read(ziel.data() + bisher, kStueck);
        ziel.resize(bisher + static_cast<std::size_t>(std::max<qint64>(gelesen, 0)));
        if (gelesen < 0)
            scheitere();
        if (gelesen == 0)
            datei_.reset();
        return gelesen > 0;
    }

private:
    static constexpr std::size_t kImSpeicher = std::size_t{1} << 20;
    static constexpr qint64 kStueck = qint64{1} << 16;

    void lagereAus()
    {
        if (!datei_) {
            datei_ = std::make_unique<QTemporaryFile>();
            if (!datei_->open())
                scheitere();
        }
        const auto groesse = static_cast<qint64>(speicher_.size());
        if (datei_->write(speicher_.data(), groesse) != groesse)
            scheitere();
        speicher_.clear();
    }

    [[noreturn]] void scheitere() const
    {
        throw std::runtime_error("Die Spuren der GPX-Datei ließen sich nicht zwischenspeichern: " +
                                 datei_->errorString().toStdString());
    }

    std::string speicher_;
    std::unique_ptr<QTemporaryFile> datei_;
    bool lesend_ = false; // handing out what the file holds
};

// A name for an end: as given, made visible where it holds control
// characters or bytes that are no UTF-8 (Maskierung.h), else the point's
// position to six decimals.
std::string endname(std::string_view gegeben, const Punkt& p)
{
    if (!gegeben.empty())
        return sichtbar(gegeben);
    return zahlMitPunkt(p.breite, 6) + " " + zahlMitPunkt(p.laenge, 6);
}

// What every GPX document of the command line shares: the document, its
// tracks held until after the last route, and errors named on standard
// error (GPX has no error record), each after `art` ("Zeile", "Reise")
// and its number.
class Gpxdokument : public Dokumentschreiber {
public:
    Gpxdokument(std::string trenner, const char* art) : gpx_(std::move(trenner)), art_(art) {}

    void fehler(std::string&, std::string& meldungen, std::uint64_t zeile, std::string_view meldung,
                std::string_view) override
    {
        meldungen += std::string(art_) + " " + std::to_string(zeile) + ": ";
        haengeSichtbarAn(meldungen, meldung);
        meldungen += '\n';
    }
    bool nachlauf(std::string& ziel) override { return spuren_.gib(ziel); }
    void ende(std::string& ziel) override
    {
        while (spuren_.gib(ziel)) {
        }
        gpx_.ende();
        gpx_.gibAb(ziel);
    }

protected:
    // The track gpx_ holds now goes to the tracks written after the routes.
    void legeSpur()
    {
        gpx_.gibAb(spur_);
        spuren_.lege(spur_);
    }

    Gpxtext gpx_;

private:
    const char* art_;
    std::string spur_; // the track of the current answer
    Spurlager spuren_;
};

class Gpxstapel : public Gpxdokument {
public:
    explicit Gpxstapel(const Ausgabeoptionen& o) : Gpxdokument(o.trenner, "Zeile"), teilung_(o.wegpunkte) {}

    void anfang(std::string& ziel) override
    {
        gpx_.anfang(QStringLiteral("Großkreisrouten"),
                    QStringLiteral("Routen auf dem Großkreis (Kugel mit 6378 km Radius), eine je "
                                   "beantworteter Eingabezeile, danach ihre Großkreise als Spuren"));
        gpx_.gibAb(ziel);
    }
    void ergebnis(std::string& ziel, std::uint64_t zeile, const Route& route, const Ortsnamen& orte) override
    {
        const Gpxnamen namen{endname(orte.vonKurz, route.startpunkt()),
                             endname(orte.nachKurz, route.zielpunkt())};
        const QString name = routenname(namen);
        // The line's ID, where there is one, as the route's comment, in
        // visible escapes: XML has no place for control characters.
        gpx_.route(name, zeile, route, wegpunkte(route, teilung_), namen, sichtbar(orte.id));
        gpx_.gibAb(ziel);
        gpx_.spur(QStringLiteral("Großkreis ") + name, zeile, spurpunkte(route));
        legeSpur();
    }

private:
    std::optional<Teilung> teilung_;
};

// A journey's name: its stations' names, "FRA – JFK – LAX"; from five
// stations on the first and the last and how many there are.
QString reisename(const Reise& reise)
{
    const auto& st = reise.stationen;
    std::string name;
    if (st.size() <= 4) {
        for (std::size_t i = 0; i < st.size(); ++i)
            name += (i > 0 ? " – " : "") + sichtbar(st[i].name);
    } else {
        name = sichtbar(st.front().name) + " – … – " + sichtbar(st.back().name) + " (" +
               std::to_string(st.size()) + " Stationen)";
    }
    return text(name);
}

// The great circles of a journey's legs, those that were computed.
std::vector<std::vector<Punkt>> reisespuren(const Reise& reise)
{
    std::vector<std::vector<Punkt>> spuren;
    for (const Etappe& e : reise.etappen)
        if (e.route)
            spuren.push_back(spurpunkte(*e.route));
    return spuren;
}

class Gpxreisen : public Gpxdokument {
public:
    explicit Gpxreisen(const Ausgabeoptionen& o) : Gpxdokument(o.trenner, "Reise") {}

    void anfang(std::string& ziel) override
    {
        gpx_.anfang(QStringLiteral("Reisen"),
                    QStringLiteral("Reisen auf Großkreisen (Kugel mit 6378 km Radius), eine Route je Reise "
                                   "mit jeder Station, danach ihre Großkreise als Spuren"));
        gpx_.gibAb(ziel);
    }
    void ergebnis(std::string&, std::uint64_t, const Route&, const Ortsnamen&) override
    {
        throw std::logic_error("a journey's writer takes journeys only");
    }
    void reise(std::string& ziel, std::uint64_t zeile, const Reise& reise) override
    {
        const QString name = reisename(reise);
        gpx_.reiseroute(name, zeile, reise);
        gpx_.gibAb(ziel);
        gpx_.spuren(QStringLiteral("Großkreise ") + name, zeile, reisespuren(reise));
        legeSpur();
    }
};

// The destinations of an answer where a course leads, each a group of
// Feldsatz.h that starts with its latitude, longitude and final course, and
// what its route is called.
struct Zielart {
    Satzgruppe gruppe;
    const char* name;
};
constexpr std::array<Zielart, 4> kZielarten{{
    {Satzgruppe::Kursziel, "Großkreis"},
    {Satzgruppe::Loxodromenziel, "Loxodrome"},
    {Satzgruppe::Wgs84ziel, "Geodäte WGS84"},
    {Satzgruppe::Wgs84Loxodromenziel, "Loxodrome WGS84"},
}};

// No tracks: each answer is its routes.
class Gpxkursziele : public Gpxdokument {
public:
    Gpxkursziele(const Ausgabeoptionen& o, const std::vector<Satzgruppe>& gruppen)
        : Gpxdokument(o.trenner, "Zeile")
    {
        std::size_t stelle = 0;
        for (const Satzgruppe g : gruppen) {
            if (g == Satzgruppe::Kurseingabe)
                eingabe_ = stelle;
            if (g == Satzgruppe::Hinweis)
                hinweis_ = stelle;
            for (const Zielart& z : kZielarten)
                if (z.gruppe == g)
                    ziele_.push_back({stelle, z.name});
            stelle += felderDer(g).size();
        }
        if (!eingabe_)
            throw std::invalid_argument("GPX of a course needs its start");
    }

    void anfang(std::string& ziel) override
    {
        gpx_.anfang(QStringLiteral("Kursziele"),
                    QStringLiteral("Wohin ein Kurs führt: je Antwort eine Route vom Start zum Ziel auf dem "
                                   "Großkreis (Kugel mit 6378 km Radius), wo gefragt auch zu den Zielen der "
                                   "Loxodrome und auf WGS84"));
        gpx_.gibAb(ziel);
    }
    void ergebnis(std::string&, std::uint64_t, const Route&, const Ortsnamen&) override
    {
        throw std::logic_error("this writer takes the answers of a course only");
    }
    void satz(std::string& ziel, std::uint64_t zeile, const Feldsatz& satz) override
    {
        const auto zahl = [&](std::size_t i) { return satz.werte[i].zahl; };
        const Punkt von{zahl(*eingabe_), zahl(*eingabe_ + 1)};
        const double kurs = zahl(*eingabe_ + 2), km = zahl(*eingabe_ + 3);
        const std::string startname = endname({}, von);
        for (const auto& [stelle, art] : ziele_) {
            if (satz.werte[stelle].art != Feldwert::Art::Zahl)
                continue;
            const Punkt z{zahl(stelle), zahl(stelle + 1)};
            std::string fahrt = std::string(art) + ": Kurs " + zweiStellenText(kurs, trenner()) + "° für " +
                                zweiStellenText(km, trenner()) + " km";
            if (hinweis_ && satz.werte[*hinweis_].art == Feldwert::Art::Text)
                fahrt += ". " + sichtbar(satz.werte[*hinweis_].text);
            gpx_.strecke(text(std::string(art) + " " + startname + " – " + endname({}, z)), zeile, fahrt,
                         {{von, "Start", "Start, Kurs " + zweiStellenText(kurs, trenner()) + "°"},
                          {z, "Ziel " + std::string(art),
                           "Ziel, Endkurs " + zweiStellenText(zahl(stelle + 2), trenner()) + "°"}});
        }
        gpx_.gibAb(ziel);
    }

private:
    std::string_view trenner() const { return gpx_.trenner(); }

    std::optional<std::size_t> eingabe_; // where the start's fields begin
    std::optional<std::size_t> hinweis_; // the note's field
    std::vector<std::pair<std::size_t, const char*>> ziele_;
};

} // namespace

std::string gpxLaenge(double laenge)
{
    return zahlMitPunkt(gpxLaengeGerundet(laenge), 6);
}

std::unique_ptr<Dokumentschreiber> gpxSchreiber(const Ausgabeoptionen& optionen)
{
    if (optionen.reisen)
        return std::make_unique<Gpxreisen>(optionen);
    return std::make_unique<Gpxstapel>(optionen);
}

std::unique_ptr<Dokumentschreiber> gpxKurszielSchreiber(const Ausgabeoptionen& optionen,
                                                        const std::vector<Satzgruppe>& gruppen)
{
    return std::make_unique<Gpxkursziele>(optionen, gruppen);
}

std::string gpxReiseDatei(const Reise& reise, std::string_view trenner)
{
    std::string datei;
    Gpxtext gpx{std::string(trenner)};
    const QString name = reisename(reise);
    gpx.anfang(QStringLiteral("Reise ") + name,
               QStringLiteral("Reise auf Großkreisen (Kugel mit 6378 km Radius): jede Station, danach die "
                              "Großkreise der Etappen als Spur"));
    gpx.reiseroute(name, 0, reise);
    gpx.spuren(QStringLiteral("Großkreise ") + name, 0, reisespuren(reise));
    gpx.ende();
    gpx.gibAb(datei);
    return datei;
}

std::string gpxDatei(const Route& route, const Wegpunkte& wp, std::string_view trenner, const Gpxnamen& namen)
{
    std::string datei;
    Gpxtext gpx{std::string(trenner)};
    const QString name = routenname(namen);
    gpx.anfang(QStringLiteral("Großkreisroute ") + name,
               QStringLiteral("Großkreis auf einer Kugel mit 6378 km Radius, mit Wegpunkten und den "
                              "Kursen der Loxodromen zwischen ihnen"));
    gpx.route(name, 0, route, wp, namen);
    gpx.spur(QStringLiteral("Großkreis ") + name, 0, spurpunkte(route));
    gpx.ende();
    gpx.gibAb(datei);
    return datei;
}

} // namespace grosskreis
