// The key search of the command line: the alphabets to try (the one given,
// or every one found) with the models that serve them, a sample of the input
// (and its counts only where the letter frequencies decide), the choice of
// cryptanalysis/lamanie.h, the best one's table and key on standard error,
// then the inputs decrypted.
#include "console/lamanie.h"

#include "console/filtr.h"
#include "console/kandydaci.h"
#include "console/katalogi.h"
#include "console/modeljezyka.h"
#include "console/opisjezyka.h"
#include "console/probka.h"
#include "console/schowek.h"
#include "console/strumienie.h"
#include "console/tlumaczenie.h"
#include "console/widoczne.h"
#include "console/wiersze.h"
#include "cryptanalysis/histogram.h"
#include "cryptanalysis/lamanie.h"
#include "cryptanalysis/ocena.h"
#include "cryptanalysis/odpowiedz.h"
#include "cryptanalysis/znajdzklucz.h"

#include <cinttypes>
#include <cstdio>
#include <sys/stat.h>

namespace {

void wypiszocene(const jezykdolamania &j, const wynikjezyka &o, const odpowiedz &odp, bool tabela,
                 bool jezykwybrany)
{
    std::vector<double> pewnosc;
    if (o.zmodelu)
        pewnosc = pewnosci(o.oceny);
    if (tabela && o.zmodelu) {
        // TRANSLATORS: the heading of the table of every key's confidence,
        // its two columns separated by a tab.
        std::fputs(_("KLUCZ\tPEWNOSC\n"), stderr);
        for (std::size_t k = 0; k < pewnosc.size(); ++k)
            std::fprintf(stderr, "%zu\t%.1f%%\n", k, pewnosc[k]);
    } else if (tabela) {
        wypisztabele(stderr, o.odleglosci);
    }
    if (!jezykwybrany)
        // TRANSLATORS: these lines are kryptoanaliza's answer; the
        // percentages are printed with a point whatever the language.
        std::fprintf(stderr, _("jezyk: %s\n"), widocznanazwa(j.nazwa).c_str());
    if (o.zmodelu)
        std::fprintf(stderr, _("klucz: %d (pewnosc %.1f%%)\n"), static_cast<int>(o.klucz), odp.pewnosc);
    else
        std::fprintf(stderr, _("klucz: %d\n"), static_cast<int>(o.klucz));
    if (odp.mamiare)
        std::fprintf(stderr,
                     // TRANSLATORS: the share of real texts of that many
                     // letters whose fit is worse than this one's.
                     tlumaczn("dopasowanie: %.1f%% tekstow %d liter wypada gorzej\n",
                              "dopasowanie: %.1f%% tekstow %d liter wypada gorzej\n",
                              static_cast<unsigned long>(odp.litery)),
                     odp.dopasowanie, odp.litery);
}

void zglosbrakdopasowania(const odpowiedz &odp)
{
    if (odp.pewnoscszumu >= 50.0)
        std::fprintf(stderr, "cezar: %s\n",
                     sformatuj(_("nic nie pasuje: przypadkowe znaki wyjasniaja tekst lepiej (%.1f%%)"),
                               odp.pewnoscszumu).c_str());
    else
        std::fprintf(stderr, "cezar: %s\n", _("nic nie pasuje: odszyfrowanie nie przypomina tekstow jezyka"));
}

// The alphabets to try: the one named; every file of the language named; or
// every one found. Those whose files are refused are left out, each said
// once. jedenplik: -j named a file, the one alphabet tried. False after a
// message when there is none.
bool zbierzjezyki(const polecenie &p, std::vector<znalezionyjezyk> &znalezione, std::vector<jezykdolamania> &jezyki,
                  bool &jedenplik)
{
    jedenplik = false;
    if (p.maalfabet) {
        znalezione.push_back({});
        // TRANSLATORS: the name of the alphabet given with -a, where a
        // language's name would stand.
        jezyki.push_back({_("alfabet -a"), p.litery, nullptr});
        return true;
    }
    std::vector<znalezionyjezyk> spis;
    if (p.majezyk) {
        bool calyjezyk = false;
        if (!znajdznazwane(p.jezyk, spis, calyjezyk))
            return false;
        if (!calyjezyk) {
            alfabet a{};
            const stanjezyka stan = wczytajalfabet(spis.front().sciezka, a);
            if (stan.odmowa != odmowajezyka::ZADNA) {
                zglosodmowe(spis.front().sciezka, stan, a.utf8);
                return false;
            }
            jedenplik = true;
            znalezione.push_back(spis.front());
            jezyki.push_back({spis.front().nazwa, a, nullptr});
            return true;
        }
    } else {
        std::string blad;
        if (!spisjezykow(spis, blad)) {
            std::fprintf(stderr, "cezar: %s\n", blad.c_str());
            return false;
        }
        if (spis.empty()) {
            std::fprintf(stderr, "cezar: %s\n", brakjezykow().c_str());
            return false;
        }
    }
    for (const znalezionyjezyk &z : spis) {
        alfabet a{};
        const stanjezyka stan = wczytajalfabet(z.sciezka, a);
        if (stan.odmowa != odmowajezyka::ZADNA) {
            zglosodmowe(z.sciezka, stan, a.utf8, _("jezyk pominiety"));
            continue;
        }
        znalezione.push_back(z);
        jezyki.push_back({z.nazwa, a, nullptr});
    }
    if (jezyki.empty() && p.majezyk) {
        std::fprintf(stderr, "cezar: %s\n",
                     sformatuj(_("%s: zaden plik tego jezyka nie nadaje sie do uzytku"),
                               widocznanazwa(p.jezyk).c_str()).c_str());
        return false;
    }
    if (jezyki.empty()) {
        std::fprintf(stderr, "cezar: %s\n", _("zaden znaleziony jezyk nie nadaje sie do uzytku"));
        return false;
    }
    return true;
}

// Each alphabet with the model that serves it. One that no model file is
// meant for by the name rule (rot47, a file of the user's) belongs to no
// language: it is tried with every model that can read it, each pairing a
// candidate named after both (modelsluzy), and by its letter frequencies
// when none can.
std::vector<jezykdolamania> dobierzmodele(const polecenie &p, const std::vector<znalezionyjezyk> &znalezione,
                                          const std::vector<jezykdolamania> &jezyki, modelewczytane &modele)
{
    std::vector<jezykdolamania> pary, obce;
    std::vector<std::pair<std::string, const modeljezyka *>> wszystkie;
    bool zebrane = false;
    for (std::size_t i = 0; i < jezyki.size(); ++i) {
        jezykdolamania j = jezyki[i];
        // The alphabet of -a has no name for the rule to follow.
        if (!p.maalfabet)
            j.model = modeldla(znalezione[i], j.litery, modele);
        if (j.model != nullptr || (!p.maalfabet && mawlasnymodel(znalezione[i], modele))) {
            pary.push_back(j);
            continue;
        }
        if (!zebrane) {
            std::vector<znalezionyjezyk> spis = znalezione;
            std::string blad;
            // With -j or -a the languages are looked for only for their models.
            if ((p.majezyk || p.maalfabet) && !spisjezykow(spis, blad))
                spis.clear();
            wszystkie = wszystkiemodele(spis, modele);
            zebrane = true;
        }
        const std::size_t pierwsza = obce.size();
        for (const auto &m : wszystkie)
            if (modelsluzy(*m.second, j.litery))
                obce.push_back({j.nazwa + " (" + m.first + ")", j.litery, m.second});
        for (std::size_t k = pierwsza; k < obce.size(); ++k)
            obce[k].czytan = static_cast<int>(obce.size() - pierwsza);
        if (obce.size() == pierwsza)
            pary.push_back(j);
    }
    // Last, so that a tie goes to a language's own alphabet.
    pary.insert(pary.end(), obce.begin(), obce.end());
    return pary;
}

// The bytes of an input that can be read again, from where it begins to
// the end its size says; false when the size cannot be had.
bool zmierzzrodlo(zrodlo &z)
{
#ifdef _WIN32
    struct _stat64 opis;
    if (_fstat64(_fileno(z.plik), &opis) != 0)
        return false;
#else
    struct stat opis;
    if (fstat(fileno(z.plik), &opis) != 0)
        return false;
#endif
    const auto rozmiar = static_cast<std::uint64_t>(opis.st_size);
    z.dlugosc = rozmiar > z.poczatek ? rozmiar - z.poczatek : 0;
    return true;
}

} // namespace

int kryptoanalizuj(const polecenie &p)
{
    std::vector<znalezionyjezyk> znalezione;
    std::vector<jezykdolamania> jezyki;
    bool jedenplik = false;
    if (!zbierzjezyki(p, znalezione, jezyki, jedenplik))
        return 1;
    std::vector<zrodlo> zrodla;
    if (!sprawdzzrodla(p.pliki, zrodla))
        return 1;
    // The models only where they decide; one file serves every alphabet of
    // its language.
    modelewczytane modele;
    if (p.metoda != metodaoceny::PUNKTY)
        jezyki = dobierzmodele(p, znalezione, jezyki, modele);

    if (p.wiersze)
        return lamwiersze(p, jezyki, zrodla, !jedenplik, modele);

    // The whole input's counts only for an alphabet that the letter
    // frequencies decide: a model reads the sample alone, which a file
    // gives by its size and a few reads at its offsets, so that such a
    // file is read once, for its decryption. What cannot be read again is
    // spooled, counted or not.
    bool liczcalosc = false;
    for (const jezykdolamania &j : jezyki)
        liczcalosc = liczcalosc || !decydujemodel(j, p.metoda);
    histogramtekstu h;
    schowek pierwsze;
    std::string blok(BLOK, '\0');
    for (zrodlo &z : zrodla) {
        otworzzrodlo(z);
        zbadajzrodlo(z);
        if (!z.przewijalne)
            z.poczatek = pierwsze.rozmiar;
        if (z.przewijalne && !liczcalosc && zmierzzrodlo(z)) {
            // Where a reading would have left it: standard input named
            // again starts there.
            przewin(z, z.dlugosc);
            zamknijzrodlo(z);
            continue;
        }
        for (std::size_t n; (n = czytajblok(z, &blok[0], BLOK)) > 0;) {
            if (liczcalosc)
                dodajdohistogramu(h, blok.data(), n);
            z.dlugosc += n;
            if (!z.przewijalne)
                dopiszdoschowka(pierwsze, blok.data(), n);
        }
        zamknijzrodlo(z);
    }
    zakonczhistogram(h);
    const std::string probka = wybierzprobke(zrodla, pierwsze);

    // A list or a table shows every key; the answer needs only those that
    // may matter, and only their alphabets' models read their tables.
    const bool wybrane = !p.wszystkie && !p.tabela;
    const przygotowanie prz = przygotujlamanie(jezyki, p.metoda, wybrane);
    odpowiedz odp;
    bool kazdy = false;
    const wyniklamania wynik = zlamiocen(jezyki, prz, h, probka, p.metoda, wybrane, odp, kazdy);
    zglosniedoczytane(modele);
    if (!wynik.jest) {
        zamknijschowek(pierwsze);
        zamknijzrodla(zrodla);
        std::fprintf(stderr, "cezar: %s\n", _("zaden jezyk nie pasuje do kodowania tekstu"));
        return 1;
    }
    const jezykdolamania &najlepszy = jezyki[wynik.najlepszy];
    const wynikjezyka &ocena = wynik.wyniki[wynik.najlepszy];
    // With -j naming a file the language is said only when a model of
    // another read it.
    const bool jezykwybrany = jedenplik && najlepszy.nazwa == znalezione.front().nazwa;
    if (p.wszystkie) {
        // The list is the result: the table, when asked for, still goes
        // to standard error, and no decryption follows.
        if (p.tabela)
            wypiszocene(najlepszy, ocena, odp, true, jezykwybrany);
        std::vector<kandydat> lista = uszeregujkandydatow(wynik);
        nadajpewnosci(lista, odp);
        wypiszkandydatow(jezyki, lista, probka);
    } else {
        wypiszocene(najlepszy, ocena, odp, p.tabela, jezykwybrany);
        // The best decryption even when nothing fits: it may still be read.
        przelozzrodla(zrodla, zbudujprzeklad(najlepszy.litery, ocena.klucz, true), &pierwsze);
    }
    zamknijschowek(pierwsze);
    zamknijzrodla(zrodla);
    // A list shows every candidate's confidence instead.
    if (!p.wszystkie && !odp.pasuje) {
        zglosbrakdopasowania(odp);
        return 3;
    }
    return 0;
}

