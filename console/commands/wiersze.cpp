// The per-line key search: a line is counted as it is read, kept in a spool
// (memory first, a temporary file past a MiB), sampled as a whole input is,
// broken and written out, in blocks unless someone watches.
#include "console/commands/wiersze.h"

#include "console/commands/filtr.h"
#include "console/languages/nazwyjezykow.h"
#include "console/io/schowek.h"
#include "console/io/tlumaczenie.h"
#include "console/io/widoczne.h"
#include "console/io/wyjscie.h"
#include "cryptanalysis/histogram.h"
#include "cryptanalysis/odpowiedz.h"
#include "cryptanalysis/probka.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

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

struct wiersz {
    histogramtekstu h;
    schowek bajty;
    std::uint64_t numer = 0;
    przeklad bezzmian = zbudujprzeklad(alfabet{}, 0, true);
    bool mowjezyk = true;  // each line's alphabet is said
    std::string wynik;
    wyjsciewierszy wyjscie;
    modelewczytane *modele = nullptr;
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

void wypiszklucz(const jezykdolamania &j, const wynikjezyka &o, const odpowiedz &odp, std::uint64_t numer,
                 bool mowjezyk, std::FILE *klucze)
{
    // TRANSLATORS: the pieces of kryptoanaliza -l's line about each line
    // of the input: "wiersz 3: jezyk polski (pewnosc 97.0%), klucz 5
    // (pewnosc 99.0%); nic nie pasuje", the language, the probabilities
    // and the last part only where they apply.
    std::string opis = sformatuj(_("wiersz %llu: "), static_cast<unsigned long long>(numer));
    if (mowjezyk && o.zmodelu)
        opis += sformatuj(_("jezyk %s (pewnosc %.1f%%), "), widocznanazwa(nazwaodczytu(j)).c_str(), odp.pewnoscjezyka);
    else if (mowjezyk)
        opis += sformatuj(_("jezyk %s, "), widocznanazwa(nazwaodczytu(j)).c_str());
    opis += sformatuj(_("klucz %d"), static_cast<int>(odp.klucz));
    if (o.zmodelu)
        opis += sformatuj(_(" (pewnosc %.1f%%)"), odp.pewnosc);
    if (o.zmodelu && odp.cyfry != 0)
        opis += sformatuj(_(", cyfry %d"), static_cast<int>(odp.cyfry));
    // As the whole input's answer says it: the line's best decryption is
    // written all the same.
    if (!odp.pasuje)
        opis += _("; nic nie pasuje");
    opis += "\n";
    std::fputs(opis.c_str(), klucze);
}

// The line's bytes shifted by the table to standard output, from memory or,
// a block at a time, from the spool's file.
bool wypiszwiersz(stanwyjscia &wy, wiersz &w, const przeklad &tablica, niepowodzenie &blad)
{
    std::string &wynik = w.wynik;
    if (w.bajty.plik < 0) {
        // The line is all in memory, as short lines are.
        przeloz(tablica, w.bajty.pamiec.data(), w.bajty.pamiec.size(), true, wynik);
        zapiszbajty(wy, wynik);
        wynik.clear();
        return true;
    }
    std::string blok(BLOK + 4, '\0'), reszta;
    for (std::uint64_t od = 0;;) {
        const std::size_t poczatek = reszta.size();
        blok.replace(0, poczatek, reszta);
        std::size_t n = 0;
        if (!czytajzeschowka(w.bajty, od, &blok[poczatek], BLOK, n, blad))
            return false;
        od += n;
        const std::size_t dlugosc = poczatek + n;
        const std::size_t uzyte = przeloz(tablica, blok.data(), dlugosc, n == 0, wynik);
        reszta.assign(blok, uzyte, dlugosc - uzyte);
        zapiszbajty(wy, wynik);
        wynik.clear();
        if (n == 0)
            return true;
    }
}

// The line decrypted, from its spool; without letters, as it is. `pasuje`
// false when nothing fits it. False when the spool or the output fails.
bool zakonczwiersz(stanwyjscia &wy, const polecenie &p, const std::vector<jezykdolamania> &jezyki,
                   const przygotowanie &prz, wiersz &w, bool &pasuje, niepowodzenie &blad)
{
    pasuje = true;
    ++w.numer;
    zakonczhistogram(w.h);
    // A line nothing is found in is written with the table of no shift.
    const przeklad *tablica = &w.bezzmian;
    przeklad zlamany;
    std::string probka;
    if (!probkawiersza(w, probka, blad))
        return false;
    if (maliteryktoregos(prz, probka)) {
        odpowiedz odp;
        bool kazdy = false;
        const wyniklamania wynik =
            zlamiocen(jezyki, prz, w.h, probka, p.metoda, true, doczytywaniemodeli(*w.modele), odp, kazdy);
        if (wynik.jest) {
            const jezykdolamania &j = jezyki[odp.jezyk];
            const wynikjezyka &o = wynik.wyniki[odp.jezyk];
            pasuje = odp.pasuje;
            wypiszklucz(j, o, odp, w.numer, w.mowjezyk, w.wyjscie.klucze);
            zlamany = zbudujprzeklad(j.litery, odp.klucz, true, odp.cyfry);
            tablica = &zlamany;
        }
    }
    if (!wypiszwiersz(wy, w, *tablica, blad) || (w.wyjscie.terminal && !sprawdzwyjscie(wy, blad)))
        return false;
    w.h = histogramtekstu{};
    zamknijschowek(w.bajty);
    return true;
}

} // namespace

int lamwiersze(stanwyjscia &wy, const polecenie &p, const std::vector<jezykdolamania> &jezyki,
               std::vector<plikwejsciowy> &zrodla, bool mowjezyk, modelewczytane &modele, niepowodzenie &blad)
{
    // Whatever does not depend on the line, once for all of them; which
    // lines have letters to break is the whole input's rule.
    const przygotowanie prz = przygotujlamanie(jezyki, p.metoda, true);
    wiersz w;
    w.mowjezyk = mowjezyk;
    w.modele = &modele;
    w.wyjscie.terminal = wyjscieterminalem();
    if (!w.wyjscie.terminal) {
        // Nothing was written yet: the buffer may still be chosen.
        std::setvbuf(stdout, nullptr, _IOFBF, BLOK);
        w.wyjscie.klucze = bledytamgdziewyjscie() ? stdout : stderr;
    }
    bool otwarty = false, wszystkiepasuja = true, pasuje = true;
    std::string blok(BLOK, '\0');
    for (plikwejsciowy &z : zrodla) {
        if (!otworzzrodlo(z, blad))
            return blad.status;
        for (std::size_t n = 0;;) {
            // What is written so far goes out before the program waits.
            if ((!w.wyjscie.terminal && czytaniezaczeka(z) && !sprawdzwyjscie(wy, blad)) ||
                !czytajblok(z, &blok[0], BLOK, n, blad))
                return blad.status;
            if (n == 0)
                break;
            for (std::size_t od = 0; od < n;) {
                const char *koniec = static_cast<const char *>(std::memchr(blok.data() + od, '\n', n - od));
                const std::size_t doo = koniec == nullptr ? n : static_cast<std::size_t>(koniec - blok.data()) + 1;
                if (!dopisz(w, blok.data() + od, doo - od, blad))
                    return blad.status;
                otwarty = true;
                od = doo;
                if (koniec == nullptr)
                    continue;
                if (!zakonczwiersz(wy, p, jezyki, prz, w, pasuje, blad))
                    return blad.status;
                wszystkiepasuja = wszystkiepasuja && pasuje;
                otwarty = false;
            }
        }
        zamknijzrodlo(z);
    }
    // The last line, without a line end.
    if (otwarty && !zakonczwiersz(wy, p, jezyki, prz, w, pasuje, blad))
        return blad.status;
    wszystkiepasuja = wszystkiepasuja && (!otwarty || pasuje);
    if (!sprawdzwyjscie(wy, blad))
        return blad.status;
    return wszystkiepasuja ? 0 : 3;
}
