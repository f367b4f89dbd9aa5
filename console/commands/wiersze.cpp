// The per-line key search: a line is counted as it is read, kept in a spool
// (memory first, a temporary file past a MiB), sampled as a whole input is,
// broken (on several threads, in order) and written out, in blocks unless
// someone watches.
#include "console/commands/wiersze.h"

#include "console/commands/filtr.h"
#include "console/io/blok.h"
#include "console/io/schowek.h"
#include "console/io/system.h"
#include "console/io/tlumaczenie.h"
#include "console/io/widoczne.h"
#include "console/io/wyjscie.h"
#include "console/languages/nazwyjezykow.h"
#include "cryptanalysis/histogram.h"
#include "cryptanalysis/odpowiedz.h"
#include "cryptanalysis/probka.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace {

// Where the lines' keys go. Standard output is written a line at a time
// to a terminal, else in blocks (and when the input would make it wait, so
// that a line piped in as it comes shows at once); the keys on standard
// error go with the lines when both are one file, so that it holds them in
// the order they came.
struct wyjsciewierszy {
    bool terminal = false;
    std::FILE *klucze = stderr;
};

// One line as it is read: its counts and its bytes.
struct wiersz {
    histogramtekstu h;
    schowek bajty;
    std::uint64_t numer = 0;
};

// What the whole run shares: the options, the alphabets and what is
// prepared for them, and where the lines go.
struct lamanielinii {
    const polecenie &p;
    const std::vector<jezykdolamania> &jezyki;
    const przygotowanie &prz;
    const przeklad &bezzmian; // a line nothing is found in is written with the table of no shift
    bool mowjezyk = true;     // each line's alphabet is said
    wyjsciewierszy wyjscie;
};

// A line broken: its key, when something was found, and the line decrypted
// when it was all in memory.
struct zlamanywiersz {
    bool jest = false;
    std::size_t jezyk = 0;
    bool zmodelu = false;
    odpowiedz odp;
    bool pasuje = true;
    std::string tekst;
    // The models whose tables its search asked for.
    std::vector<const modeljezyka *> potrzebne;
    // Its spool could not be read: the message, said when it is its turn.
    bool zawiodl = false;
    niepowodzenie blad;
};

bool dopisz(wiersz &w, const char *dane, std::size_t n, niepowodzenie &blad)
{
    dodajdohistogramu(w.h, dane, n);
    return dopiszdoschowka(w.bajty, dane, n, blad);
}

// The line's sample, by the rule of a whole input: pieces from all over a
// long line, so that its start does not decide it. False when the spool
// cannot be read; once it fails, it is not read again.
bool probkawiersza(wiersz &w, std::string &probka, niepowodzenie &blad)
{
    bool dobrze = true;
    probka = probkaz(w.bajty.rozmiar, [&](std::uint64_t od, std::size_t n, std::string &wynik) {
        const std::size_t przed = wynik.size();
        std::size_t ile = 0;
        wynik.resize(przed + n);
        dobrze = dobrze && czytajzeschowka(w.bajty, od, &wynik[przed], n, ile, blad);
        wynik.resize(przed + ile);
    });
    return dobrze;
}

void wypiszklucz(const jezykdolamania &j, const zlamanywiersz &z, std::uint64_t numer, bool mowjezyk,
                 std::FILE *klucze)
{
    const odpowiedz &odp = z.odp;
    // TRANSLATORS: the pieces of kryptoanaliza -l's line about each line
    // of the input: "wiersz 3: jezyk polski (pewnosc 97.0%), klucz 5
    // (pewnosc 99.0%); nic nie pasuje", the language, the probabilities
    // and the last part only where they apply.
    std::string opis = sformatuj(_("wiersz %llu: "), static_cast<unsigned long long>(numer));
    if (mowjezyk && z.zmodelu)
        opis += sformatuj(_("jezyk %s (pewnosc %.1f%%), "), widocznanazwa(nazwaodczytu(j)).c_str(), odp.pewnoscjezyka);
    else if (mowjezyk)
        opis += sformatuj(_("jezyk %s, "), widocznanazwa(nazwaodczytu(j)).c_str());
    opis += sformatuj(_("klucz %d"), static_cast<int>(odp.klucz));
    if (z.zmodelu)
        opis += sformatuj(_(" (pewnosc %.1f%%)"), odp.pewnosc);
    if (z.zmodelu && odp.cyfry != 0)
        opis += sformatuj(_(", cyfry %d"), static_cast<int>(odp.cyfry));
    // As the whole input's answer says it: the line's best decryption is
    // written all the same.
    if (!odp.pasuje)
        opis += _("; nic nie pasuje");
    opis += "\n";
    std::fputs(opis.c_str(), klucze);
}

// The line's key search, which prints nothing; a line without letters is
// found nothing in. A line all in memory is decrypted too.
zlamanywiersz zlamwiersz(const lamanielinii &l, wiersz &w, const doczytywanie &doczytaj)
{
    zlamanywiersz z;
    zakonczhistogram(w.h);
    std::string probka;
    if (!probkawiersza(w, probka, z.blad)) {
        z.zawiodl = true;
        return z;
    }
    przeklad zlamany;
    if (maliteryktoregos(l.prz, probka)) {
        bool kazdy = false;
        const wyniklamania wynik = zlamiocen(l.jezyki, l.prz, w.h, probka, l.p.metoda, true, doczytaj, z.odp, kazdy);
        if (wynik.jest) {
            z.jest = true;
            z.jezyk = z.odp.jezyk;
            z.zmodelu = wynik.wyniki[z.jezyk].zmodelu;
            z.pasuje = z.odp.pasuje;
            if (w.bajty.plik < 0)
                zlamany = zbudujprzeklad(l.jezyki[z.jezyk].litery, z.odp.klucz, true, z.odp.cyfry);
        }
    }
    if (w.bajty.plik < 0)
        przeloz(z.jest ? zlamany : l.bezzmian, w.bajty.pamiec.data(), w.bajty.pamiec.size(), true, z.tekst);
    return z;
}

// A line spooled to a file shifted by the table to standard output, a block
// at a time.
bool wypiszzeschowka(stanwyjscia &wy, wiersz &w, const przeklad &tablica, niepowodzenie &blad)
{
    const blokwyrownany blok = zrobblok(BLOK);
    std::string wynik;
    std::size_t poczatek = 0; // a cut character's bytes before blok.dane
    for (std::uint64_t od = 0;;) {
        std::size_t n = 0;
        if (!czytajzeschowka(w.bajty, od, blok.dane, BLOK, n, blad))
            return false;
        od += n;
        char *tekst = blok.dane - poczatek;
        const std::size_t dlugosc = poczatek + n;
        const std::size_t uzyte = przeloz(tablica, tekst, dlugosc, n == 0, wynik);
        poczatek = dlugosc - uzyte;
        std::memmove(blok.dane - poczatek, tekst + uzyte, poczatek);
        zapiszbajty(wy, wynik);
        wynik.clear();
        if (n == 0)
            return true;
    }
}

// The line's key, then the line decrypted: from z when it was in memory,
// else from its spool. False when the spool or the output fails.
bool wypiszwiersz(stanwyjscia &wy, const lamanielinii &l, wiersz &w, zlamanywiersz &z, niepowodzenie &blad)
{
    if (z.zawiodl) {
        blad = z.blad;
        return false;
    }
    if (z.jest)
        wypiszklucz(l.jezyki[z.jezyk], z, w.numer, l.mowjezyk, l.wyjscie.klucze);
    if (w.bajty.plik < 0) {
        zapiszbajty(wy, z.tekst);
    } else {
        const przeklad tablica =
            z.jest ? zbudujprzeklad(l.jezyki[z.jezyk].litery, z.odp.klucz, true, z.odp.cyfry) : l.bezzmian;
        if (!wypiszzeschowka(wy, w, tablica, blad))
            return false;
    }
    if (l.wyjscie.terminal && !sprawdzwyjscie(wy, blad))
        return false;
    zamknijschowek(w.bajty);
    return true;
}

// Lines broken on threads of their own and written in their order. The
// models' tables are read by the thread that reads the input, never by a
// worker: a worker whose search needs tables not yet read asks for them and
// waits. A model that could not give them is said before the key of the
// first line, in order, whose search asked for it, as when one thread
// breaks them all.
struct robotnicy {
    modelewczytane *modele = nullptr;
    std::mutex zamek;
    std::condition_variable dlarobotnikow, dlaczytajacego, wczytano;
    struct zadanie {
        wiersz w;
        zlamanywiersz z;
        bool gotowe = false;
    };
    std::deque<std::unique_ptr<zadanie>> wkolejce; // every line not yet written, in order
    std::deque<zadanie *> dozrobienia;             // those no worker has taken
    std::size_t zajete = 0;                        // the lines workers are breaking
    std::size_t bajtywkolejce = 0;
    std::vector<const modeljezyka *> nieczytane;   // the models whose tables are yet to be read
    std::vector<const modeljezyka *> prosby;       // of those, the ones a worker waits for
    bool koniec = false;
    // The reading thread's own: the models that could not give their
    // tables, and those already said.
    std::vector<std::pair<const modeljezyka *, std::string>> nieudane;
    std::vector<const modeljezyka *> powiedziane;
    bool wszystkiepasuja = true;
    std::vector<std::thread> watki;
};

// The lines kept in flight: enough to keep every worker busy, few enough
// that the memory stays small.
constexpr std::size_t WIERSZYNAWATEK = 64;
constexpr std::size_t BAJTOWWKOLEJCE = std::size_t{8} << 20;

bool brakuje(const robotnicy &r, const std::vector<const modeljezyka *> &potrzebne)
{
    return std::any_of(potrzebne.begin(), potrzebne.end(), [&](const modeljezyka *m) {
        return std::find(r.nieczytane.begin(), r.nieczytane.end(), m) != r.nieczytane.end();
    });
}

// The reading thread, with the lock held: the tables asked for, read with
// the lock let go, and the workers woken.
void wczytajprosby(robotnicy &r, std::unique_lock<std::mutex> &zamek)
{
    while (!r.prosby.empty()) {
        const std::vector<const modeljezyka *> prosby = std::move(r.prosby);
        r.prosby.clear();
        zamek.unlock();
        const std::vector<std::string> nieudane = doczytajmodele(*r.modele, prosby);
        for (const std::string &sciezka : nieudane)
            r.nieudane.emplace_back(&r.modele->pliki.at(sciezka).model, sciezka);
        zamek.lock();
        for (const modeljezyka *m : prosby)
            r.nieczytane.erase(std::remove(r.nieczytane.begin(), r.nieczytane.end(), m), r.nieczytane.end());
        r.wczytano.notify_all();
    }
}

void pracuj(const lamanielinii &l, robotnicy &r)
{
    std::unique_lock<std::mutex> zamek(r.zamek);
    for (;;) {
        r.dlarobotnikow.wait(zamek, [&] { return r.koniec || !r.dozrobienia.empty(); });
        if (r.dozrobienia.empty())
            return;
        robotnicy::zadanie &zad = *r.dozrobienia.front();
        r.dozrobienia.pop_front();
        ++r.zajete;
        zamek.unlock();
        std::vector<const modeljezyka *> wszystkiepotrzebne;
        const doczytywanie doczytaj = [&](const std::vector<const modeljezyka *> &potrzebne) {
            wszystkiepotrzebne.insert(wszystkiepotrzebne.end(), potrzebne.begin(), potrzebne.end());
            std::unique_lock<std::mutex> czekanie(r.zamek);
            if (!brakuje(r, potrzebne))
                return;
            r.prosby.insert(r.prosby.end(), potrzebne.begin(), potrzebne.end());
            r.dlaczytajacego.notify_one();
            r.wczytano.wait(czekanie, [&] { return !brakuje(r, potrzebne); });
        };
        zad.z = zlamwiersz(l, zad.w, doczytaj);
        zad.z.potrzebne = std::move(wszystkiepotrzebne);
        zamek.lock();
        zad.gotowe = true;
        --r.zajete;
        r.dlaczytajacego.notify_one();
    }
}

// The workers stopped: the lines no worker has taken are dropped, and the
// tables that those still at a line wait for are read until they are done.
void zatrzymaj(robotnicy &r)
{
    {
        std::unique_lock<std::mutex> zamek(r.zamek);
        r.koniec = true;
        r.dozrobienia.clear();
        r.dlarobotnikow.notify_all();
        for (;;) {
            wczytajprosby(r, zamek);
            if (r.zajete == 0)
                break;
            r.dlaczytajacego.wait(zamek);
        }
    }
    for (std::thread &t : r.watki)
        t.join();
}

bool wypiszzadanie(stanwyjscia &wy, const lamanielinii &l, robotnicy &r, robotnicy::zadanie &zad,
                   niepowodzenie &blad)
{
    for (const modeljezyka *m : zad.z.potrzebne) {
        const auto nieudany = std::find_if(r.nieudane.begin(), r.nieudane.end(),
                                           [&](const auto &n) { return n.first == m; });
        if (nieudany == r.nieudane.end() ||
            std::find(r.powiedziane.begin(), r.powiedziane.end(), m) != r.powiedziane.end())
            continue;
        r.powiedziane.push_back(m);
        ostrzezotablicach(nieudany->second);
    }
    if (!wypiszwiersz(wy, l, zad.w, zad.z, blad))
        return false;
    r.wszystkiepasuja = r.wszystkiepasuja && zad.z.pasuje;
    return true;
}

// Writes the lines broken at the head of the queue, in order, reading the
// tables asked for meanwhile, until no more than zostaw lines are in flight
// (waiting for them) and the next is not yet broken. False when a line
// cannot be written.
bool wypiszgotowe(stanwyjscia &wy, const lamanielinii &l, robotnicy &r, std::size_t zostaw, niepowodzenie &blad)
{
    std::unique_lock<std::mutex> zamek(r.zamek);
    for (;;) {
        wczytajprosby(r, zamek);
        if (!r.wkolejce.empty() && r.wkolejce.front()->gotowe) {
            std::unique_ptr<robotnicy::zadanie> zad = std::move(r.wkolejce.front());
            r.wkolejce.pop_front();
            r.bajtywkolejce -= zad->w.bajty.pamiec.size();
            zamek.unlock();
            if (!wypiszzadanie(wy, l, r, *zad, blad))
                return false;
            zamek.lock();
            continue;
        }
        if (r.wkolejce.size() <= zostaw)
            return true;
        r.dlaczytajacego.wait(zamek);
    }
}

// A line read, handed to the workers: a line spooled to a file is broken by
// the reading thread itself once every line before it is written. False
// when a line cannot be written.
bool przekaz(stanwyjscia &wy, const lamanielinii &l, robotnicy &r, wiersz &w, niepowodzenie &blad)
{
    const std::size_t naraz = WIERSZYNAWATEK * r.watki.size();
    auto zad = std::make_unique<robotnicy::zadanie>();
    zad->w = std::move(w);
    w = wiersz{};
    w.numer = zad->w.numer;
    if (zad->w.bajty.plik >= 0) {
        if (!wypiszgotowe(wy, l, r, 0, blad))
            return false;
        std::vector<const modeljezyka *> wszystkiepotrzebne;
        const doczytywanie doczytaj = [&](const std::vector<const modeljezyka *> &potrzebne) {
            wszystkiepotrzebne.insert(wszystkiepotrzebne.end(), potrzebne.begin(), potrzebne.end());
            std::unique_lock<std::mutex> zamek(r.zamek);
            r.prosby.insert(r.prosby.end(), potrzebne.begin(), potrzebne.end());
            wczytajprosby(r, zamek);
        };
        zad->z = zlamwiersz(l, zad->w, doczytaj);
        zad->z.potrzebne = std::move(wszystkiepotrzebne);
        return wypiszzadanie(wy, l, r, *zad, blad);
    }
    // Room first: a line beyond the queue's waits for the oldest.
    for (;;) {
        std::unique_lock<std::mutex> zamek(r.zamek);
        const std::size_t ile = r.wkolejce.size();
        if (ile == 0 || (ile < naraz && r.bajtywkolejce + zad->w.bajty.pamiec.size() <= BAJTOWWKOLEJCE))
            break;
        zamek.unlock();
        if (!wypiszgotowe(wy, l, r, ile - 1, blad))
            return false;
    }
    std::lock_guard<std::mutex> zamek(r.zamek);
    r.bajtywkolejce += zad->w.bajty.pamiec.size();
    r.dozrobienia.push_back(zad.get());
    r.wkolejce.push_back(std::move(zad));
    r.dlarobotnikow.notify_one();
    return true;
}

// The line ended: broken at once by one thread, else handed on. `pasuje`
// false when nothing fits it (known only once it is written, with several
// threads). False when the spool or the output fails.
bool zakonczwiersz(stanwyjscia &wy, const lamanielinii &l, modelewczytane &modele, robotnicy *r, wiersz &w,
                   bool &pasuje, niepowodzenie &blad)
{
    ++w.numer;
    pasuje = true;
    if (r != nullptr)
        return przekaz(wy, l, *r, w, blad);
    zlamanywiersz z = zlamwiersz(l, w, doczytywaniemodeli(modele));
    if (!wypiszwiersz(wy, l, w, z, blad))
        return false;
    w.h = histogramtekstu{};
    pasuje = z.pasuje;
    return true;
}

// The workers, as many as -T asks, else one per processor this process may
// run on, as the system gives them; none when one thread is to break the
// lines or the system gives none.
std::unique_ptr<robotnicy> zatrudnij(const polecenie &p, const lamanielinii &l, modelewczytane &modele)
{
    const unsigned ile = p.watki != 0 ? p.watki : ileprocesorow();
    if (ile <= 1)
        return nullptr;
    auto r = std::make_unique<robotnicy>();
    r->modele = &modele;
    for (const auto &[sciezka, m] : modele.pliki)
        if (m.reszta.tablice != nullptr)
            r->nieczytane.push_back(&m.model);
    for (unsigned i = 0; i < ile; ++i) {
        try {
            r->watki.emplace_back(pracuj, std::cref(l), std::ref(*r));
        } catch (const std::system_error &) {
            break;
        }
    }
    if (r->watki.empty())
        return nullptr;
    return r;
}

// Every line of the inputs read, broken and written (or handed to the
// workers, with what they broke written between blocks). False when a read,
// the spool or the output fails.
bool przeczytajwiersze(stanwyjscia &wy, const lamanielinii &l, modelewczytane &modele, robotnicy *r,
                       std::vector<plikwejsciowy> &zrodla, bool &wszystkiepasuja, niepowodzenie &blad)
{
    bool otwarty = false, pasuje = true;
    // A read or the spool that fails: the lines read before it are written
    // first, as one thread has written them by then (a write that then
    // fails is the second error, not said).
    const auto wejsciezawiodlo = [&] {
        niepowodzenie pozniejszy;
        if (r != nullptr)
            wypiszgotowe(wy, l, *r, 0, pozniejszy);
        return false;
    };
    wiersz w;
    const blokwyrownany blok = zrobblok(BLOK);
    for (plikwejsciowy &z : zrodla) {
        if (!otworzzrodlo(z, blad))
            return wejsciezawiodlo();
        for (std::size_t n = 0;;) {
            // What is written so far goes out before the program waits,
            // every line read before it broken.
            if ((r != nullptr || !l.wyjscie.terminal) && czytaniezaczeka(z) &&
                ((r != nullptr && !wypiszgotowe(wy, l, *r, 0, blad)) ||
                 (!l.wyjscie.terminal && !sprawdzwyjscie(wy, blad))))
                return false;
            if (!czytajblok(z, blok.dane, BLOK, n, blad))
                return wejsciezawiodlo();
            if (n == 0)
                break;
            for (std::size_t od = 0; od < n;) {
                const char *koniec = static_cast<const char *>(std::memchr(blok.dane + od, '\n', n - od));
                const std::size_t doo = koniec == nullptr ? n : static_cast<std::size_t>(koniec - blok.dane) + 1;
                if (!dopisz(w, blok.dane + od, doo - od, blad))
                    return wejsciezawiodlo();
                otwarty = true;
                od = doo;
                if (koniec == nullptr)
                    continue;
                if (!zakonczwiersz(wy, l, modele, r, w, pasuje, blad))
                    return false;
                wszystkiepasuja = wszystkiepasuja && pasuje;
                otwarty = false;
            }
            // Lines already broken go out between blocks.
            if (r != nullptr && !wypiszgotowe(wy, l, *r, SIZE_MAX, blad))
                return false;
        }
        zamknijzrodlo(z);
    }
    // The last line, without a line end.
    if (otwarty && !zakonczwiersz(wy, l, modele, r, w, pasuje, blad))
        return false;
    wszystkiepasuja = wszystkiepasuja && (!otwarty || pasuje);
    return r == nullptr || wypiszgotowe(wy, l, *r, 0, blad);
}

} // namespace

int lamwiersze(stanwyjscia &wy, const polecenie &p, const std::vector<jezykdolamania> &jezyki,
               std::vector<plikwejsciowy> &zrodla, bool mowjezyk, modelewczytane &modele, niepowodzenie &blad)
{
    // Whatever does not depend on the line, once for all of them; which
    // lines have letters to break is the whole input's rule.
    const przygotowanie prz = przygotujlamanie(jezyki, p.metoda, true);
    const przeklad bezzmian = zbudujprzeklad(alfabet{}, 0, true);
    lamanielinii l{p, jezyki, prz, bezzmian, mowjezyk, {}};
    l.wyjscie.terminal = wyjscieterminalem();
    if (!l.wyjscie.terminal) {
        // Nothing was written yet: the buffer may still be chosen.
        std::setvbuf(stdout, nullptr, _IOFBF, BLOK);
        l.wyjscie.klucze = bledytamgdziewyjscie() ? stdout : stderr;
    }
    const std::unique_ptr<robotnicy> r = zatrudnij(p, l, modele);
    // With threads, whether every line fits is known as they are written.
    bool wszystkiepasuja = true;
    const bool dobrze = przeczytajwiersze(wy, l, modele, r.get(), zrodla, wszystkiepasuja, blad);
    if (r != nullptr) {
        zatrzymaj(*r);
        wszystkiepasuja = wszystkiepasuja && r->wszystkiepasuja;
    }
    if (!dobrze || !sprawdzwyjscie(wy, blad))
        return blad.status;
    return wszystkiepasuja ? 0 : 3;
}
