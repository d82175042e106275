// SPDX-License-Identifier: GPL-3.0-or-later
#include "Stapel.h"

#include "Fehler.h"
#include "Route.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace grosskreis {

namespace {

bool istLeer(char c)
{
    // Most bytes are printable; one comparison sends them on.
    return static_cast<unsigned char>(c) <= ' ' &&
           (c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f');
}

[[noreturn]] void wirfEinAusgabefehler(const char* was)
{
    throw EinAusgabefehler(std::string(was) + ": " + std::strerror(errno));
}

// A read error, told apart from a write error: after it the answers so far
// are still written and closed.
class Lesefehler : public EinAusgabefehler {
public:
    using EinAusgabefehler::EinAusgabefehler;
};

void schreibe(std::FILE* aus, std::string& text)
{
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), aus) != text.size())
        wirfEinAusgabefehler("Schreibfehler");
    text.clear();
}

constexpr std::string_view kBom = "\xef\xbb\xbf";
constexpr std::size_t kLesen = 64 * 1024;

// Answers one line as the batch does: one that was too long with a message
// of its own, without its text.
bool beantworte(std::string_view zeile, bool ueberlang, std::uint64_t nummer, Zeilenarbeit& arbeit,
                Ausgabe& ausgabe)
{
    if (ueberlang) {
        ausgabe.fehler(nummer, "Die Zeile ist länger als " + std::to_string(kMaxZeilenlaenge) + " Bytes.");
        return false;
    }
    return arbeit(zeile, nummer, ausgabe);
}

// Where the answers and the messages go.
struct Ausgang {
    std::FILE* aus;
    std::FILE* meldungen;

    void gib(std::string& antworten, std::string& texte) const
    {
        schreibe(aus, antworten);
        if (std::fflush(aus) != 0)
            wirfEinAusgabefehler("Schreibfehler");
        // Standard error has no one to tell when it fails.
        if (!texte.empty()) {
            std::fwrite(texte.data(), 1, texte.size(), meldungen);
            std::fflush(meldungen);
            texte.clear();
        }
    }
    void gib(Ausgabe& a) const { gib(a.puffer(), a.meldungen()); }
    void gibWennDa(Ausgabe& a) const
    {
        if (!a.puffer().empty() || !a.meldungen().empty())
            gib(a);
    }
};

// The lines of a file descriptor, read in blocks of kLesen: each handed on
// without its line end (LF, or CR LF), one longer than kMaxZeilenlaenge as
// too long, without its text. A UTF-8 byte-order mark at the very start is
// skipped.
class Zeilenleser {
public:
    explicit Zeilenleser(int ein) : ein_(ein), puffer_(new char[kGroesse]) {}

    // Reads once and hands every line that read completes to
    // `zeile(text, ueberlang)`; at the end of the input the last line
    // without a line break, and returns false. Throws Lesefehler.
    template <typename Zeile> bool lies(Zeile&& zeile);

private:
    // Room for a line at the limit, the CR before its LF, and the next read.
    static constexpr std::size_t kGroesse = kMaxZeilenlaenge + 1 + kLesen;

    template <typename Zeile> void fertig(Zeile& zeile, std::string_view text)
    {
        if (!text.empty() && text.back() == '\r')
            text.remove_suffix(1); // a CRLF line end
        const bool zuLang = ueberlang_ || text.size() > kMaxZeilenlaenge;
        ueberlang_ = false;
        zeile(zuLang ? std::string_view() : text, zuLang);
    }

    int ein_;
    std::unique_ptr<char[]> puffer_; // not zeroed: only read where written
    std::size_t belegt_ = 0;         // bytes held in the buffer
    bool amAnfang_ = true;           // a byte-order mark may still come
    bool ueberlang_ = false;         // skipping the rest of a line that was too long
};

template <typename Zeile> bool Zeilenleser::lies(Zeile&& zeile)
{
    for (;;) {
        const ssize_t gelesen = ::read(ein_, puffer_.get() + belegt_, kGroesse - belegt_);
        if (gelesen < 0) {
            if (errno == EINTR)
                continue;
            throw Lesefehler(std::string("Lesefehler: ") + std::strerror(errno));
        }
        if (gelesen == 0) {
            if (belegt_ > 0 || ueberlang_)
                fertig(zeile, std::string_view(puffer_.get(), belegt_));
            belegt_ = 0;
            return false;
        }
        const std::size_t ende = belegt_ + static_cast<std::size_t>(gelesen);
        std::size_t anfang = 0; // start of the current line
        if (amAnfang_) {
            const std::string_view da(puffer_.get(), ende);
            if (da.size() < kBom.size() && kBom.starts_with(da)) {
                belegt_ = ende; // could still become a byte-order mark
                continue;
            }
            amAnfang_ = false;
            if (da.starts_with(kBom))
                anfang = kBom.size();
        }
        // Only the new bytes can hold a line break: the held ones had none.
        for (std::size_t suche = belegt_;;) {
            const void* nl = std::memchr(puffer_.get() + suche, '\n', ende - suche);
            if (!nl)
                break;
            const auto pos = static_cast<std::size_t>(static_cast<const char*>(nl) - puffer_.get());
            fertig(zeile, std::string_view(puffer_.get() + anfang, pos - anfang));
            anfang = suche = pos + 1;
        }
        // Keep the unfinished line; drop it once it outgrows the limit (and
        // the CR that may still end it).
        std::size_t rest = ende - anfang;
        if (rest > kMaxZeilenlaenge + 1) {
            ueberlang_ = true;
            rest = 0;
        }
        std::memmove(puffer_.get(), puffer_.get() + anfang, rest);
        belegt_ = rest;
        return true;
    }
}

// One thread: every line answered as it comes, the answers written before
// each read and whenever they reach kLesen.
bool aufEinemFaden(Zeilenleser& leser, const Ausgang& ausgang, Ausgabe& ausgabe, Zeilenarbeit& arbeit)
{
    bool alleGut = true;
    std::uint64_t nummer = 0;
    const auto zeile = [&](std::string_view text, bool ueberlang) {
        alleGut = beantworte(text, ueberlang, ++nummer, arbeit, ausgabe) && alleGut;
        if (ausgabe.puffer().size() >= kLesen ||
            ausgabe.meldungen().size() >= kLesen) // keeps the buffers small
            ausgang.gib(ausgabe);
    };
    ausgabe.anfang();
    try {
        do
            ausgang.gibWennDa(ausgabe);
        while (leser.lies(zeile));
    } catch (const Lesefehler&) {
        // What was answered so far stays a well-formed document.
        ausgabe.ende();
        try {
            ausgang.gib(ausgabe);
        } catch (const EinAusgabefehler&) {
        }
        throw;
    } catch (const Stapelabbruch&) {
        ausgabe.ende();
        ausgang.gib(ausgabe);
        throw;
    }
    while (ausgabe.nachlauf()) { // GPX's tracks, a piece at a time
        ausgang.gib(ausgabe);
    }
    ausgabe.ende();
    ausgang.gib(ausgabe);
    return alleGut;
}

// Lines handed to a thread in one piece, and what it answered.
struct Stueck {
    struct Zeile {
        std::size_t anfang;
        std::size_t laenge;
        bool ueberlang;
    };
    std::uint64_t ersteNummer = 0;
    bool nachAntworten = false; // whether answers come before it
    std::string text;           // the lines, one after the other
    std::vector<Zeile> zeilen;
    // The answers, filled by the thread.
    std::string antworten;
    std::string meldungen;
    bool alleGut = true;
    std::exception_ptr fehler;
    bool fertig = false; // guarded by the Rechenwerk's mutex

    void beginne(std::uint64_t nummer, bool danach)
    {
        ersteNummer = nummer;
        nachAntworten = danach;
        text.clear();
        zeilen.clear();
        antworten.clear();
        meldungen.clear();
        alleGut = true;
        fehler = nullptr;
        fertig = false;
    }
};

// An Ausgabe as the one Ausgabe stands where a chunk begins: after the
// document's beginning and, with `nachAntworten`, after answers. A writer
// keeps no more of what it wrote than that (GeoJSON whether a feature came
// before, for its comma; GPX the open document), so from there it writes
// what the one Ausgabe would. What it writes on the way goes nowhere.
void stelleEin(Ausgabe& a, bool anfang, bool nachAntworten)
{
    if (anfang)
        a.anfang();
    if (nachAntworten)
        a.fehler(0, {});
    a.puffer().clear();
    a.meldungen().clear();
}

// The threads that answer chunks, each with its own copy of the work and
// its own Ausgabe.
class Rechenwerk {
public:
    using Ausgabemacher = std::function<std::unique_ptr<Ausgabe>()>;

    Rechenwerk(unsigned kerne, const Zeilenarbeit& vorlage, Ausgabemacher neueAusgabe)
        : neueAusgabe_(std::move(neueAusgabe))
    {
        for (unsigned i = 0; i < kerne; ++i)
            faeden_.emplace_back([this, arbeit = vorlage.kopie()] { arbeite(*arbeit); });
    }
    ~Rechenwerk()
    {
        {
            const std::lock_guard sperre(mutex_);
            schluss_ = true;
        }
        arbeitDa_.notify_all();
        for (std::thread& f : faeden_)
            f.join();
    }
    Rechenwerk(const Rechenwerk&) = delete;
    Rechenwerk& operator=(const Rechenwerk&) = delete;

    void gib(Stueck& s)
    {
        {
            const std::lock_guard sperre(mutex_);
            auftraege_.push_back(&s);
        }
        arbeitDa_.notify_one();
    }

    void warte(Stueck& s)
    {
        std::unique_lock sperre(mutex_);
        fertig_.wait(sperre, [&] { return s.fertig; });
    }

private:
    void arbeite(Zeilenarbeit& arbeit);
    void beantworteStueck(Stueck& s, Zeilenarbeit& arbeit, std::unique_ptr<Ausgabe>& danach);

    Ausgabemacher neueAusgabe_;
    std::mutex mutex_;
    std::condition_variable arbeitDa_;
    std::condition_variable fertig_;
    std::deque<Stueck*> auftraege_;
    bool schluss_ = false;
    std::vector<std::thread> faeden_;
};

void Rechenwerk::arbeite(Zeilenarbeit& arbeit)
{
    // Every chunk but the first finds answers before it: one Ausgabe for all
    // of those.
    std::unique_ptr<Ausgabe> danach;
    for (;;) {
        Stueck* s = nullptr;
        {
            std::unique_lock sperre(mutex_);
            arbeitDa_.wait(sperre, [&] { return schluss_ || !auftraege_.empty(); });
            if (schluss_)
                return;
            s = auftraege_.front();
            auftraege_.pop_front();
        }
        try {
            beantworteStueck(*s, arbeit, danach);
        } catch (...) {
            s->fehler = std::current_exception();
        }
        {
            const std::lock_guard sperre(mutex_);
            s->fertig = true;
        }
        fertig_.notify_all();
    }
}

void Rechenwerk::beantworteStueck(Stueck& s, Zeilenarbeit& arbeit, std::unique_ptr<Ausgabe>& danach)
{
    std::unique_ptr<Ausgabe> erstes;
    Ausgabe* a = nullptr;
    if (s.nachAntworten) {
        if (!danach) {
            danach = neueAusgabe_();
            stelleEin(*danach, true, true);
        }
        a = danach.get();
    } else {
        erstes = neueAusgabe_();
        stelleEin(*erstes, true, false);
        a = erstes.get();
    }
    // The chunk's buffers take the answers, and keep their room for the next.
    a->puffer().swap(s.antworten);
    a->meldungen().swap(s.meldungen);
    std::uint64_t nummer = s.ersteNummer;
    for (const Stueck::Zeile& z : s.zeilen)
        s.alleGut = beantworte(std::string_view(s.text).substr(z.anfang, z.laenge), z.ueberlang, nummer++,
                               arbeit, *a) &&
                    s.alleGut;
    a->puffer().swap(s.antworten);
    a->meldungen().swap(s.meldungen);
}

// Several threads: the lines go in chunks to the Rechenwerk, at most
// kImFlugJeKern chunks per thread at a time, and their answers are written
// in the input's order. A chunk holds lines for about kZielAusgabe bytes of
// answers, as the answers so far measure them.
class Parallelstapel {
public:
    Parallelstapel(int ein, Zeilenleser& leser, const Ausgang& ausgang, Ausgabe& ausgabe,
                   Zeilenarbeit& arbeit, const Stapeloptionen& optionen)
        : ein_(ein), leser_(leser), ausgang_(ausgang), ausgabe_(ausgabe), arbeit_(arbeit), optionen_(optionen)
    {
        struct stat st {};
        datei_ = ::fstat(ein, &st) == 0 && S_ISREG(st.st_mode);
    }

    bool laufe();

private:
    static constexpr std::size_t kImFlugJeKern = 2;
    static constexpr std::size_t kZielAusgabe = 1 << 20;
    static constexpr std::size_t kMeisteZeilen = 4096;
    static constexpr std::size_t kMeisteBytes = 1 << 20;

    void zeile(std::string_view text, bool ueberlang);
    void beginneStueck();
    void reicheEin();
    void schreibeAeltestes();
    void schreibeAlle();
    void schliesse();
    // Whether the next read cannot wait for input: a regular file, or a
    // pipe or terminal that holds bytes already.
    bool eingabeDa() const;

    int ein_;
    Zeilenleser& leser_;
    const Ausgang& ausgang_;
    Ausgabe& ausgabe_;
    Zeilenarbeit& arbeit_;
    const Stapeloptionen& optionen_;
    bool datei_ = false; // a regular file: a read never waits

    std::uint64_t nummer_ = 0;
    bool alleGut_ = true;
    bool beantwortet_ = false;     // whether any line has its answer (here or in a chunk)
    bool hierBeantwortet_ = false; // whether ausgabe_ itself answered a line
    std::size_t zeilenJeStueck_ = 64;
    std::uint64_t geschriebeneZeilen_ = 0;
    std::uint64_t geschriebeneBytes_ = 0;

    std::vector<std::unique_ptr<Stueck>> stuecke_; // every chunk there is
    std::vector<Stueck*> frei_;
    std::deque<Stueck*> imFlug_;
    Stueck* aktuell_ = nullptr;
    std::optional<Rechenwerk> werk_; // last: its threads end before the chunks go
};

bool Parallelstapel::eingabeDa() const
{
    if (datei_)
        return true;
    pollfd p{ein_, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0;
}

void Parallelstapel::zeile(std::string_view text, bool ueberlang)
{
    ++nummer_;
    if (!werk_ && !arbeit_.unabhaengig()) {
        // Answered here, in order, before any chunk (a header line).
        const std::size_t vorher = ausgabe_.puffer().size() + ausgabe_.meldungen().size();
        alleGut_ = beantworte(text, ueberlang, nummer_, arbeit_, ausgabe_) && alleGut_;
        if (ausgabe_.puffer().size() + ausgabe_.meldungen().size() > vorher)
            beantwortet_ = hierBeantwortet_ = true;
        return;
    }
    if (!aktuell_)
        beginneStueck();
    aktuell_->zeilen.push_back({aktuell_->text.size(), text.size(), ueberlang});
    aktuell_->text += text;
    if (aktuell_->zeilen.size() >= zeilenJeStueck_ || aktuell_->text.size() >= kMeisteBytes)
        reicheEin();
}

void Parallelstapel::beginneStueck()
{
    if (!werk_) {
        ausgang_.gibWennDa(ausgabe_); // what was answered here comes first
        werk_.emplace(optionen_.kerne, arbeit_, optionen_.neueAusgabe);
    }
    if (frei_.empty()) {
        stuecke_.push_back(std::make_unique<Stueck>());
        frei_.push_back(stuecke_.back().get());
    }
    aktuell_ = frei_.back();
    frei_.pop_back();
    aktuell_->beginne(nummer_, beantwortet_);
    beantwortet_ = true; // each of its lines gets one answer
}

void Parallelstapel::reicheEin()
{
    if (!aktuell_)
        return;
    werk_->gib(*aktuell_);
    imFlug_.push_back(aktuell_);
    aktuell_ = nullptr;
    while (imFlug_.size() > kImFlugJeKern * optionen_.kerne)
        schreibeAeltestes();
}

void Parallelstapel::schreibeAeltestes()
{
    Stueck& s = *imFlug_.front();
    werk_->warte(s);
    if (s.fehler)
        std::rethrow_exception(s.fehler);
    alleGut_ = s.alleGut && alleGut_;
    geschriebeneZeilen_ += s.zeilen.size();
    geschriebeneBytes_ += s.antworten.size() + s.meldungen.size();
    ausgang_.gib(s.antworten, s.meldungen);
    imFlug_.pop_front();
    frei_.push_back(&s);
    const std::uint64_t jeZeile = std::max<std::uint64_t>(1, geschriebeneBytes_ / geschriebeneZeilen_);
    zeilenJeStueck_ =
        static_cast<std::size_t>(std::clamp<std::uint64_t>(kZielAusgabe / jeZeile, 1, kMeisteZeilen));
}

void Parallelstapel::schreibeAlle()
{
    reicheEin();
    while (!imFlug_.empty())
        schreibeAeltestes();
}

void Parallelstapel::schliesse()
{
    // Where the chunks answered and this Ausgabe did not, it is told so
    // before it ends the document.
    if (beantwortet_ && !hierBeantwortet_)
        stelleEin(ausgabe_, false, true);
    ausgabe_.ende();
    ausgang_.gib(ausgabe_);
}

bool Parallelstapel::laufe()
{
    const auto zeile = [this](std::string_view text, bool ueberlang) { this->zeile(text, ueberlang); };
    ausgabe_.anfang();
    try {
        do {
            // Every line read is answered before a read that may wait.
            if ((aktuell_ || !imFlug_.empty()) && !eingabeDa())
                schreibeAlle();
            ausgang_.gibWennDa(ausgabe_);
        } while (leser_.lies(zeile));
        schreibeAlle();
    } catch (const Lesefehler&) {
        try {
            schreibeAlle();
            schliesse();
        } catch (const EinAusgabefehler&) {
        }
        throw;
    } catch (const Stapelabbruch&) {
        schliesse();
        throw;
    }
    schliesse();
    return alleGut_;
}

} // namespace

bool verarbeiteZeile(std::string_view zeile, std::uint64_t nummer, Ausgabe& ausgabe)
{
    Koordinatentexte texte;
    std::size_t anzahl = 0;
    std::size_t i = 0;
    while (i < zeile.size()) {
        while (i < zeile.size() && istLeer(zeile[i]))
            ++i;
        if (i == zeile.size())
            break;
        const std::size_t anfang = i;
        while (i < zeile.size() && !istLeer(zeile[i]))
            ++i;
        if (anzahl < texte.size())
            texte[anzahl] = zeile.substr(anfang, i - anfang);
        ++anzahl;
    }
    if (anzahl != texte.size()) {
        ausgabe.fehler(nummer, "Die Zeile hat " + std::to_string(anzahl) +
                                   (anzahl == 1 ? " Feld" : " Felder") + ", erwartet werden 12.");
        return false;
    }
    // The plain text format needs no route: only the two texts of Berechne.
    std::optional<Route> route;
    std::optional<Ergebnis> ergebnis;
    try {
        if (ausgabe.brauchtRoute())
            route = Route::ausTexten(texte, ausgabe.optionen().trenner);
        else
            ergebnis = Berechne(texte, ausgabe.optionen().trenner);
    } catch (const Fehler& f) {
        ausgabe.fehler(nummer, f.meldung());
        return false;
    }
    if (route)
        ausgabe.ergebnis(nummer, *route);
    else
        ausgabe.ergebnis(*ergebnis);
    return true;
}

bool verarbeiteStapel(int ein, std::FILE* aus, Ausgabe& ausgabe, Zeilenarbeit& arbeit,
                      const Stapeloptionen& optionen)
{
    Zeilenleser leser(ein);
    const Ausgang ausgang{aus, optionen.meldungen};
    if (optionen.kerne <= 1 || !optionen.neueAusgabe)
        return aufEinemFaden(leser, ausgang, ausgabe, arbeit);
    return Parallelstapel(ein, leser, ausgang, ausgabe, arbeit, optionen).laufe();
}

bool verarbeiteStapel(int ein, std::FILE* aus, Ausgabe& ausgabe)
{
    Zwoelfwerte arbeit;
    return verarbeiteStapel(ein, aus, ausgabe, arbeit);
}

} // namespace grosskreis
