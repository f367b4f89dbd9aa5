// The key search of the command line: the alphabets to try (the one given,
// or every one found) with the models that serve them, a sample of the input
// (and its counts only where the letter frequencies decide), the choice of
// cryptanalysis/lamanie.h, the best one's table and key on standard error,
// then the inputs decrypted.
#include "console/commands/kryptoanaliza.h"

#include "console/commands/filtr.h"
#include "console/commands/kandydaci.h"
#include "console/languages/katalogi.h"
#include "console/languages/modelezplikow.h"
#include "console/languages/nazwyjezykow.h"
#include "console/languages/opisjezyka.h"
#include "console/io/blok.h"
#include "console/io/komunikat.h"
#include "console/io/probkawejsc.h"
#include "console/io/schowek.h"
#include "console/io/strumienie.h"
#include "console/io/system.h"
#include "console/io/tlumaczenie.h"
#include "console/io/widoczne.h"
#include "console/commands/wiersze.h"
#include "cryptanalysis/histogram.h"
#include "cryptanalysis/lamanie.h"
#include "cryptanalysis/ocena.h"
#include "cryptanalysis/odpowiedz.h"
#include "cryptanalysis/znajdzklucz.h"
#include "language/nazwy.h"

#include <cinttypes>
#include <cstdio>

namespace {

void wypiszocene(const jezykdolamania &j, const wynikjezyka &o, const odpowiedz &odp, bool tabela,
                 bool jezykwybrany)
{
    if (tabela && o.zmodelu) {
        // TRANSLATORS: the heading of the table of each key's share of the
        // probability among the alphabet's keys, its two columns separated
        // by a tab.
        std::fputs(_("KLUCZ\tUDZIAL\n"), stderr);
        const std::vector<double> udzial = pewnosci(o.oceny);
        for (std::size_t k = 0; k < udzial.size(); ++k)
            std::fprintf(stderr, "%zu\t%.1f%%\n", k, udzial[k]);
    } else if (tabela) {
        // TRANSLATORS: the heading of the table of each key's agreement
        // with the letter frequencies (-t -m punkty), its two columns
        // separated by a tab; the menu's own table keeps its heading.
        std::fputs(_("KLUCZ\tZGODNOSC\n"), stderr);
        wypiszwierszetabeli(stderr, o.odleglosci);
    }
    const std::string nazwa = widocznanazwa(nazwaodczytu(j));
    // TRANSLATORS: these lines are kryptoanaliza's answer; the percentages
    // are printed with a point whatever the language.
    if (!jezykwybrany && !o.zmodelu)
        std::fprintf(stderr, _("jezyk: %s\n"), nazwa.c_str());
    else if (!jezykwybrany && (odp.drugijezyk.empty() || odp.pewnoscdrugiego < PROGDRUGIEGO))
        std::fprintf(stderr, _("jezyk: %s (pewnosc %.1f%%)\n"), nazwa.c_str(), odp.pewnoscjezyka);
    else if (!jezykwybrany)
        // TRANSLATORS: the language named, then the one the decryption
        // does not tell it apart from, each with its probability.
        std::fprintf(stderr, _("jezyk: %s (pewnosc %.1f%%; albo %s, %.1f%%)\n"), nazwa.c_str(),
                     odp.pewnoscjezyka, nazwakodu(odp.drugijezyk).c_str(), odp.pewnoscdrugiego);
    if (o.zmodelu)
        std::fprintf(stderr, _("klucz: %d (pewnosc %.1f%%)\n"), static_cast<int>(odp.klucz), odp.pewnosc);
    // TRANSLATORS: the digits were shifted too, by this, in their own ring
    // of ten (ROT5 of ROT18); odszyfruj -c takes it.
    if (o.zmodelu && odp.cyfry != 0)
        std::fprintf(stderr, _("cyfry: %d\n"), static_cast<int>(odp.cyfry));
    if (!o.zmodelu)
        std::fprintf(stderr, _("klucz: %d\n"), static_cast<int>(o.klucz));
}

void zglosbrakdopasowania(const odpowiedz &odp)
{
    zglos(sformatuj(_("nic nie pasuje: przypadkowe znaki wyjasniaja tekst lepiej (%.1f%%)"), odp.pewnoscszumu));
}

// The bytes of an input that can be read again, from where it begins to
// the end its size says; false when the size cannot be had.
bool zmierzzrodlo(plikwejsciowy &z)
{
    std::uint64_t rozmiar = 0;
    if (!rozmiarpliku(fileno(z.plik), rozmiar))
        return false;
    z.dlugosc = rozmiar > z.poczatek ? rozmiar - z.poczatek : 0;
    return true;
}

} // namespace

// The alphabets to try: the one named; every file of the language named; or
// every one found. Those whose files are refused are left out, each said
// once. jedenplik: -j named a file, the one alphabet tried. False after a
// message when there is none.
bool zbierzjezyki(const polecenie &p, const miejscajezykow &m, std::vector<znalezionyjezyk> &znalezione,
                  std::vector<jezykdolamania> &jezyki, bool &jedenplik)
{
    jedenplik = false;
    if (p.maalfabet) {
        znalezione.push_back({});
        // TRANSLATORS: the name of the alphabet given with -a, where a
        // language's name would stand.
        jezyki.push_back({_("alfabet -a"), p.litery, nullptr, "-a", ""});
        return true;
    }
    std::vector<znalezionyjezyk> spis;
    if (p.majezyk) {
        bool calyjezyk = false;
        if (!znajdznazwane(m, p.jezyk, spis, calyjezyk))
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
            jezyki.push_back({spis.front().nazwa, a, nullptr, spis.front().nazwa, ""});
            return true;
        }
    } else {
        std::string blad;
        if (!spisjezykow(m, spis, blad)) {
            zglos(blad);
            return false;
        }
        if (spis.empty()) {
            zglos(brakjezykow(m));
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
        jezyki.push_back({z.nazwa, a, nullptr, z.nazwa, ""});
    }
    if (jezyki.empty() && p.majezyk) {
        zglos(sformatuj(_("%s: zaden plik tego jezyka nie nadaje sie do uzytku"), widocznanazwa(p.jezyk).c_str()));
        return false;
    }
    if (jezyki.empty()) {
        zglos(_("zaden znaleziony jezyk nie nadaje sie do uzytku"));
        return false;
    }
    return true;
}

// Each alphabet with the model that serves it (cryptanalysis/dobor.h), the
// models refused said on standard error. Every language found lends its
// models to an alphabet of none, with -j or -a too.
std::vector<jezykdolamania> dobierzmodeleplikow(const polecenie &p, const miejscajezykow &m,
                                                const std::vector<znalezionyjezyk> &znalezione,
                                                const std::vector<jezykdolamania> &jezyki, modelewczytane &modele)
{
    std::vector<alfabetdolamania> alfabety;
    for (const jezykdolamania &j : jezyki)
        alfabety.push_back({j.nazwa, j.litery, p.maalfabet});
    // Without -j and -a the languages found are all there are; with them,
    // the folders are listed only for an alphabet that has no model.
    const auto spis = [&p, &m, &znalezione] {
        std::vector<znalezionyjezyk> wszystkie = znalezione;
        std::string blad;
        if ((p.majezyk || p.maalfabet) && !spisjezykow(m, wszystkie, blad))
            wszystkie.clear();
        return wszystkie;
    };
    std::vector<uwagaomodelu> uwagi;
    const std::vector<jezykdolamania> wynik = dobierzmodele(alfabety, modelezplikow(znalezione, spis, modele), uwagi);
    ostrzezomodelach(znalezione, uwagi);
    return wynik;
}

namespace {

// Reads into the block until it is full or the input ends (koniec), or a
// read ends off a 64-byte line, where the next read's copy would be slow: a
// pipe gives what its writer last wrote, often far less than a block, and
// the spool is written faster in whole blocks.
bool napelnijblok(plikwejsciowy &z, char *blok, std::size_t &n, bool &koniec, niepowodzenie &blad)
{
    n = 0;
    koniec = false;
    do {
        std::size_t ile = 0;
        if (!czytajblok(z, blok + n, BLOK - n, ile, blad))
            return false;
        koniec = ile == 0;
        n += ile;
    } while (!koniec && n < BLOK && n % LINIA == 0);
    return true;
}

// The first reading of the inputs: each one's length, the whole input's
// counts when liczcalosc, and the spool of what cannot be read again. A
// file that can be read again is, without counts, measured and not read:
// a model reads the sample alone, which a file gives by its size and a few
// reads at its offsets, so that such a file is read once, for its
// decryption.
bool przeczytajzrodla(std::vector<plikwejsciowy> &zrodla, bool liczcalosc, histogramtekstu &h, schowek &pierwsze,
                      niepowodzenie &blad)
{
    const blokwyrownany blok = zrobblok(BLOK);
    for (plikwejsciowy &z : zrodla) {
        if (!otworzzrodlo(z, blad) || !zbadajzrodlo(z, blad))
            return false;
        if (!z.przewijalne)
            z.poczatek = pierwsze.rozmiar;
        if (z.przewijalne && !liczcalosc && zmierzzrodlo(z)) {
            // Where a reading would have left it: standard input named
            // again starts there.
            if (!przewin(z, z.dlugosc, blad))
                return false;
            zamknijzrodlo(z);
            continue;
        }
        for (bool koniec = false; !koniec;) {
            std::size_t n = 0;
            if (!napelnijblok(z, blok.dane, n, koniec, blad))
                return false;
            if (liczcalosc)
                dodajdohistogramu(h, blok.dane, n);
            z.dlugosc += n;
            if (!z.przewijalne && !dopiszdoschowka(pierwsze, blok.dane, n, blad))
                return false;
        }
        zamknijzrodlo(z);
    }
    zakonczhistogram(h);
    return true;
}

// The key search of the whole input, after its alphabets and models: the
// answer on standard error, the decryption or the list on standard output;
// the exit status.
int lamcalosc(stanwyjscia &wy, const polecenie &p, const std::vector<jezykdolamania> &jezyki,
              const std::vector<znalezionyjezyk> &znalezione, bool jedenplik, modelewczytane &modele,
              std::vector<plikwejsciowy> &zrodla, schowek &pierwsze, niepowodzenie &blad)
{
    // The whole input's counts only for an alphabet that the letter
    // frequencies decide. What cannot be read again is spooled, counted
    // or not.
    bool liczcalosc = false;
    for (const jezykdolamania &j : jezyki)
        liczcalosc = liczcalosc || !decydujemodel(j, p.metoda);
    histogramtekstu h;
    std::string probka;
    if (!przeczytajzrodla(zrodla, liczcalosc, h, pierwsze, blad) || !wybierzprobke(zrodla, pierwsze, probka, blad))
        return blad.status;

    // A list or a table shows every key; the answer needs only those that
    // may matter, and only their alphabets' models read their tables.
    const bool wybrane = !p.wszystkie && !p.tabela;
    const przygotowanie prz = przygotujlamanie(jezyki, p.metoda, wybrane);
    // No letter of any alphabet: nothing to break, the input as it is. Said
    // before the search, in which every key of every alphabet would tie and
    // every model's tables be read.
    if (!jezyki.empty() && !maliteryktoregos(prz, probka)) {
        if (!p.wszystkie && !przelozzrodla(wy, zrodla, zbudujprzeklad(alfabet{}, 0, true), &pierwsze, blad))
            return blad.status;
        zglos(_("nie ma czego lamac: tekst nie ma liter zadnego alfabetu"));
        return 0;
    }
    odpowiedz odp;
    bool kazdy = false;
    const wyniklamania wynik =
        zlamiocen(jezyki, prz, h, probka, p.metoda, wybrane, doczytywaniemodeli(modele), odp, kazdy);
    if (!wynik.jest) {
        zglos(_("zaden jezyk nie pasuje do kodowania tekstu"));
        return 1;
    }
    const jezykdolamania &najlepszy = jezyki[odp.jezyk];
    const wynikjezyka &ocena = wynik.wyniki[odp.jezyk];
    // With -j naming a file the language is said only when a model of
    // another read it.
    const bool jezykwybrany = jedenplik && najlepszy.nazwa == znalezione.front().nazwa;
    if (p.wszystkie) {
        // The list is the result: the table, when asked for, still goes
        // to standard error, and no decryption follows; a list shows every
        // candidate's confidence instead of the answer's.
        if (p.tabela)
            wypiszocene(najlepszy, ocena, odp, true, jezykwybrany);
        return wypiszodszyfrowania(wy, jezyki, odszyfrowania(jezyki, wynik, probka, p.pokolei), probka, blad)
            ? 0
            : blad.status;
    }
    wypiszocene(najlepszy, ocena, odp, p.tabela, jezykwybrany);
    // The best decryption even when nothing fits: it may still be read.
    if (!przelozzrodla(wy, zrodla, zbudujprzeklad(najlepszy.litery, odp.klucz, true, odp.cyfry), &pierwsze, blad))
        return blad.status;
    if (!odp.pasuje) {
        zglosbrakdopasowania(odp);
        return 3;
    }
    return 0;
}

} // namespace

int kryptoanalizuj(const polecenie &p, const miejscajezykow &m, stanwyjscia &wy, niepowodzenie &blad)
{
    std::vector<znalezionyjezyk> znalezione;
    std::vector<jezykdolamania> jezyki;
    bool jedenplik = false;
    if (!zbierzjezyki(p, m, znalezione, jezyki, jedenplik))
        return 1;
    std::vector<plikwejsciowy> zrodla;
    if (!sprawdzzrodla(p.pliki, zrodla, blad))
        return blad.status;
    // The models only where they decide; one file serves every alphabet of
    // its language.
    modelewczytane modele;
    if (p.metoda != metodaoceny::PUNKTY)
        jezyki = dobierzmodeleplikow(p, m, znalezione, jezyki, modele);

    if (p.wiersze)
        return lamwiersze(wy, p, jezyki, zrodla, !jedenplik, modele, blad);

    schowek pierwsze;
    const int status = lamcalosc(wy, p, jezyki, znalezione, jedenplik, modele, zrodla, pierwsze, blad);
    zamknijschowek(pierwsze);
    zamknijzrodla(zrodla);
    return status;
}
