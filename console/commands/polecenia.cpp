// The arguments read with CLI11; its English messages for the usual mistakes
// are replaced by the program's own, which the catalogue translates, and
// --help is the program's text, not CLI11's formatter.
#include "console/commands/polecenia.h"

#include "console/languages/opisjezyka.h"
#include "console/commands/propozycje.h"
#include "console/io/tlumaczenie.h"
#include "console/io/widoczne.h"
#include "language/alfabetzargumentu.h"
#include "language/utf8.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <iterator>
#include <cstdint>
#include <limits>
#include <map>

std::string pomoc()
{
    // TRANSLATORS: the synopsis of --help; the words in capitals name what
    // is given (a language, letters, a key, files), the rest is typed as is.
    std::string tekst = _("Uzycie: cezar [-d KATALOG]\n"
                          "        cezar szyfruj -j JEZYK|-a LITERY -k KLUCZ [PLIK...]\n"
                          "        cezar odszyfruj -j JEZYK|-a LITERY -k KLUCZ [PLIK...]\n"
                          "        cezar kryptoanaliza [-j JEZYK|-a LITERY] [-t] [-w|-l] [-m METODA] [PLIK...]\n"
                          "        cezar jezyki\n");
    tekst += "\n";
    tekst += _("Szyfr przesuwajacy (Cezara) nad alfabetem dowolnego jezyka i jego lamanie.\n"
               "Bez polecenia cezar prowadzi menu. Polecenia czytaja PLIKI po kolei (gdy ich\n"
               "nie ma, albo w miejscu -, standardowe wejscie) i pisza wynik na standardowe\n"
               "wyjscie, zachowujac kazdy bajt, ktory nie jest litera jezyka.\n");
    tekst += "\n";
    // TRANSLATORS: the commands as this catalogue's users type them first
    // (the English names in English), the others after the |; "klucz: K
    // (pewnosc P%)" and "jezyk: NAZWA (pewnosc P%)" as this catalogue
    // translates those lines of kryptoanaliza.
    /* xgettext:no-c-format */
    tekst += _("Polecenia (po | ich nazwy angielskie):\n"
               "  szyfruj|encrypt            przesuwa litery o KLUCZ pozycji w alfabecie\n"
               "                             jezyka\n"
               "  odszyfruj|decrypt          przesuwa litery o KLUCZ pozycji wstecz\n"
               "  kryptoanaliza|break|crack  znajduje klucz i odszyfrowuje; na standardowe\n"
               "                             wyjscie bledow pisze \"klucz: K (pewnosc P%)\",\n"
               "                             P% to szansa, ze odszyfrowanie jest dobre, a\n"
               "                             bez -j takze \"jezyk: NAZWA (pewnosc P%)\";\n"
               "                             gdy tekst wyglada na przypadkowe znaki, mowi,\n"
               "                             ze nic nie pasuje, i konczy kodem 3\n"
               "  jezyki|languages           wypisuje znalezione jezyki: nazwa, liczba liter,\n"
               "                             kodowanie, katalog, kod i nazwy jezyka\n");
    tekst += "\n";
    // TRANSLATORS: the options as this catalogue's users type them first
    // (the English long names in English), the others after the |; the
    // values of -m, ngramy and punkty, are ngrams and frequencies in
    // English. Commands are named as in the list of commands.
    tekst += _("Opcje (po | ich nazwy angielskie):\n"
               "  -j, --jezyk|--language JEZYK    nazwa pliku jezyka bez .txt\n"
               "                                  (np. polski-utf8) albo kod, nazwa angielska\n"
               "                                  lub polska jezyka (pl, Polish, Polski)\n"
               "  -a, --alfabet|--alphabet LITERY zamiast jezyka: male litery alfabetu po\n"
               "                                  kolei (wielkie wedlug Unicode) albo\n"
               "                                  male:DUZE; bez wag\n"
               "  -k, --klucz|--key KLUCZ         liczba calkowita 32-bitowa, takze ujemna\n"
               "                                  (-k -3)\n"
               "  -c, --cyfry|--digits N          szyfruj, odszyfruj: przesuwa takze cyfry\n"
               "                                  0-9 (gdy nie sa literami alfabetu) o N w\n"
               "                                  ich kole dziesieciu (ROT18: -k 13 -c 5)\n"
               "  -t, --tabela|--table            kryptoanaliza: najpierw tabela kluczy\n"
               "                                  (udzial kazdego wsrod kluczy alfabetu) na\n"
               "                                  standardowe wyjscie bledow\n"
               "  -w, --wszystkie|--all           kryptoanaliza: zamiast tekstu kazde\n"
               "                                  odszyfrowanie raz, najpierw najbardziej\n"
               "                                  prawdopodobne: pewnosc i poczatek tekstu,\n"
               "                                  pod nim odczyty, ktore go daja (KLUCZ\n"
               "                                  JEZYK, KLUCZ+C gdy cyfry przesuniete o C)\n"
               "      --po-kolei|--by-key         kryptoanaliza: jak -w, ale klucze po\n"
               "                                  kolei: 0, 1, 2, ...\n"
               "  -l, --wiersze|--lines           kryptoanaliza: kazdy wiersz lamany osobno\n"
               "                                  (bez -j takze jego jezyk); \"wiersz N: ...\"\n"
               "                                  na standardowe wyjscie bledow, wiersz bez\n"
               "                                  liter przepisany\n"
               "  -T, --watki|--threads N         kryptoanaliza -l: wiersze lamie N watkow\n"
               "                                  (domyslnie tyle, ile procesorow)\n"
               "  -m, --metoda|--method METODA    kryptoanaliza: ngramy (domyslnie: model\n"
               "                                  n-gramow jezyka, gdy go ma, czyta krotkie\n"
               "                                  teksty) albo punkty (czestosci liter, jak\n"
               "                                  w menu)\n"
               "  -d, --dane|--data KATALOG       jezyki tylko z tego katalogu\n"
               "  -h, --help                      ten opis\n"
               "      --version                   wersja programu\n");
    tekst += "\n";
    tekst += _("Jezykow szuka sie w dane/ w biezacym katalogu, potem w katalogu ze zmiennej\n"
               "CEZAR_DANE, potem w katalogu danych instalacji; -d zastepuje te kolejnosc.\n");
    tekst += "\n";
    // TRANSLATORS: kryptoanaliza named as in the list of commands.
    tekst += _("Kod wyjscia: 0 gotowe, 1 blad w trakcie pracy, 2 bledne uzycie,\n"
               "3 kryptoanaliza: nic nie pasuje (odszyfrowanie i tak wypisane).\n"
               "Wiecej: man cezar\n");
    return tekst;
}

bool czytajwatki(const std::string &tekst, unsigned &watki)
{
    long n = 0;
    for (const char z : tekst) {
        if (z < '0' || z > '9')
            return false;
        n = std::min<long>(n * 10 + (z - '0'), MAKSWATKOW + 1);
    }
    if (tekst.empty() || n < 1 || n > MAKSWATKOW)
        return false;
    watki = static_cast<unsigned>(n);
    return true;
}

bool czytajklucz(const std::string &tekst, std::int32_t &klucz)
{
    std::size_t i = 0;
    const bool ujemny = !tekst.empty() && tekst[0] == '-';
    if (!tekst.empty() && (tekst[0] == '-' || tekst[0] == '+'))
        i = 1;
    if (i == tekst.size())
        return false;
    // The magnitude of INT32_MIN is one more than INT32_MAX.
    const std::int64_t granica = std::int64_t{std::numeric_limits<std::int32_t>::max()} + (ujemny ? 1 : 0);
    std::int64_t wartosc = 0;
    for (; i < tekst.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(tekst[i])))
            return false;
        wartosc = wartosc * 10 + (tekst[i] - '0');
        if (wartosc > granica)
            return false;
    }
    klucz = static_cast<std::int32_t>(ujemny ? -wartosc : wartosc);
    return true;
}

namespace {

// CLI11 names the option before the first colon of its message.
std::string nazwaopcji(const std::string &komunikat)
{
    const std::size_t dwukropek = komunikat.find(':');
    return dwukropek == std::string::npos ? komunikat : komunikat.substr(0, dwukropek);
}

// What CLI11 left unread; it keeps there the "--" that ends the options.
std::vector<std::string> nieprzeczytane(const CLI::App &app)
{
    std::vector<std::string> reszta;
    for (const std::string &argument : app.remaining())
        if (argument != "--")
            reszta.push_back(argument);
    return reszta;
}

bool angielskie()
{
    return jezykkomunikatow() == jezykinterfejsu::ANGIELSKI;
}

// The names offered for a mistyped one, of each thing its names in turn:
// the English first in an English interface, else the Polish (given first).
std::vector<std::string> wkolejnosci(const std::vector<std::vector<std::string>> &nazwy)
{
    std::vector<std::string> wynik;
    for (std::vector<std::string> n : nazwy) {
        if (angielskie() && n.size() > 1)
            std::rotate(n.begin(), n.begin() + 1, n.end());
        wynik.insert(wynik.end(), n.begin(), n.end());
    }
    return wynik;
}

// Each method of -m: its Polish and its English name.
struct nazwymetody {
    const char *polska;
    const char *angielska;
    metodaoceny rodzaj;
};
constexpr nazwymetody METODY[] = {
    {"ngramy", "ngrams", metodaoceny::NGRAMY},
    {"punkty", "frequencies", metodaoceny::PUNKTY},
};

// The line as CLI11 reads it: the command named (none before it), whose
// options come first, then those of the whole line (-d, -h, --version).
// Messages name the command and each option as they were typed, Polish or
// English. pytanie offers the names closest to a mistyped one.
struct czytanie {
    const CLI::App &glowna;
    std::vector<const CLI::App *> polecenia;
    const CLI::App *polecenie = nullptr;
    std::string nazwapolecenia{};
    std::map<const CLI::Option *, std::string> pisownie{};
    std::string &pytanie;
};

// A command as messages name it where it was not typed: its English name in
// an English interface, else its Polish one.
std::string nazwapolecenia(const CLI::App &polecenie)
{
    return angielskie() ? polecenie.get_aliases().front() : polecenie.get_name();
}

std::string nieoczekiwane(czytanie &c, const std::vector<std::string> &reszta, bool polecenia)
{
    const std::string pierwszy = widocznanazwa(reszta.front());
    if (pierwszy.size() > 1 && pierwszy[0] == '-')
        return sformatuj(_("nieznana opcja: %s"), pierwszy.c_str());
    if (!polecenia)
        return sformatuj(_("nieoczekiwany argument: %s"), pierwszy.c_str());
    std::string lista;
    std::vector<std::vector<std::string>> nazwy;
    for (const CLI::App *polecenie : c.polecenia) {
        lista += (lista.empty() ? "" : ", ") + nazwapolecenia(*polecenie);
        nazwy.push_back({polecenie->get_name()});
        for (const std::string &angielska : polecenie->get_aliases())
            nazwy.back().push_back(angielska);
    }
    c.pytanie = zapytajonazwe(reszta.front(), wkolejnosci(nazwy));
    // TRANSLATORS: the second %s lists the commands, in English in an
    // English interface.
    return sformatuj(_("nieznane polecenie: %s (polecenia: %s)"), pierwszy.c_str(), lista.c_str());
}

// The methods in the interface's spelling, and those closest to the one typed.
std::string nieznanametoda(czytanie &c, const std::string &podana)
{
    std::string lista;
    std::vector<std::vector<std::string>> nazwy;
    for (const nazwymetody &m : METODY) {
        lista += std::string(lista.empty() ? "" : ", ") + (angielskie() ? m.angielska : m.polska);
        nazwy.push_back({m.polska, m.angielska});
    }
    c.pytanie = zapytajonazwe(podana, wkolejnosci(nazwy));
    // TRANSLATORS: the second %s lists the methods, in English in an
    // English interface.
    return sformatuj(_("nieznana metoda: %s (metody: %s)"), widocznanazwa(podana).c_str(), lista.c_str());
}

// The spelling the option was last typed in (the one whose value counts),
// else its short name.
std::string wpisana(const czytanie &c, const CLI::App &app, const std::string &krotka)
{
    const auto p = c.pisownie.find(app.get_option_no_throw(krotka));
    return p != c.pisownie.end() ? p->second : krotka;
}

// A command of another is named in English in an English interface, else in
// the language the line's command was typed in.
std::string nazwawjezyku(const czytanie &c, const CLI::App &polecenie)
{
    const bool wpisanepoangielsku = c.polecenie != nullptr && c.nazwapolecenia != c.polecenie->get_name();
    return wpisanepoangielsku ? polecenie.get_aliases().front() : nazwapolecenia(polecenie);
}

const CLI::Option *znajdzopcje(const czytanie &c, const std::string &pisownia)
{
    const CLI::Option *o = c.polecenie != nullptr ? c.polecenie->get_option_no_throw(pisownia) : nullptr;
    return o != nullptr ? o : c.glowna.get_option_no_throw(pisownia);
}

// A message about the command's part of the line names the command.
std::string przedrostek(const czytanie &c)
{
    return c.polecenie != nullptr ? c.nazwapolecenia + ": " : "";
}

// CLI11's rule for the character after "-" or "--" of an option.
bool pierwszaliteraopcji(char znak)
{
    return znak != '-' && znak != '!' && znak != ' ' && znak != '\n';
}

bool bierzewartosc(const CLI::Option &o)
{
    return o.get_items_expected_max() > 0;
}

// The option an argument is read as: "--klucz" of "--klucz=3", "-k" of
// "-k3" or "-kt"; empty for an operand, a negative number among them.
std::string pisowniaopcji(const czytanie &c, const std::string &argument)
{
    if (argument.size() > 2 && argument.compare(0, 2, "--") == 0 && pierwszaliteraopcji(argument[2]))
        return argument.substr(0, argument.find('='));
    if (argument.size() < 2 || argument[0] != '-' || !pierwszaliteraopcji(argument[1]))
        return {};
    const std::string krotka = argument.substr(0, 2);
    if (std::isdigit(static_cast<unsigned char>(argument[1])) && znajdzopcje(c, krotka) == nullptr)
        return {};
    return krotka;
}

// The unknown option, and the commands that have it when it is theirs.
std::string nieznanaopcja(czytanie &c, const std::string &pisownia)
{
    std::string ktore;
    int ile = 0;
    for (const CLI::App *polecenie : c.polecenia)
        if (polecenie->get_option_no_throw(pisownia) != nullptr) {
            ktore += (ktore.empty() ? "" : ", ") + nazwawjezyku(c, *polecenie);
            ++ile;
        }
    const std::string nazwa = widocznanazwa(pisownia);
    const auto n = static_cast<unsigned long>(ile);
    if (c.polecenie == nullptr && ile > 0)
        // TRANSLATORS: the second %s names the commands that have the option.
        return sformatuj(tlumaczn("opcje %s podaje sie po poleceniu (ma ja: %s)",
                                  "opcje %s podaje sie po poleceniu (maja ja: %s)", n),
                         nazwa.c_str(), ktore.c_str());
    if (ile == 0) {
        // A long name mistyped: the long names taken where it stands. Any
        // one letter is a letter away from every other.
        if (pisownia.compare(0, 2, "--") == 0) {
            std::vector<std::vector<std::string>> nazwy;
            for (const CLI::App *app : {c.polecenie, &c.glowna})
                if (app != nullptr)
                    for (const CLI::Option *o : app->get_options()) {
                        nazwy.emplace_back();
                        for (const std::string &dluga : o->get_lnames())
                            nazwy.back().push_back("--" + dluga);
                    }
            c.pytanie = zapytajonazwe(pisownia, wkolejnosci(nazwy));
        }
        return przedrostek(c) + sformatuj(_("nieznana opcja: %s"), nazwa.c_str());
    }
    // TRANSLATORS: the second %s names the commands that have the option.
    return przedrostek(c) + sformatuj(tlumaczn("nieznana opcja: %s (ma ja: %s)",
                                               "nieznana opcja: %s (maja ja: %s)", n),
                                      nazwa.c_str(), ktore.c_str());
}

// An option that takes a value is given the next argument whatever it is;
// the end of the line, "--" or one of the options in force is no value.
std::string brakwartosci(const czytanie &c, const std::string &pisownia,
                         const std::vector<std::string> &argumenty, std::size_t nastepny)
{
    if (nastepny == argumenty.size())
        return przedrostek(c) + sformatuj(_("opcja %s wymaga wartosci"), pisownia.c_str());
    const std::string &wartosc = argumenty[nastepny];
    if (wartosc == "--")
        return przedrostek(c) + sformatuj(_("opcja %s wymaga wartosci, a po niej jest --"), pisownia.c_str());
    const std::string opcja = pisowniaopcji(c, wartosc);
    if (!opcja.empty() && znajdzopcje(c, opcja) != nullptr)
        return przedrostek(c) + sformatuj(_("opcja %s wymaga wartosci, a po niej jest opcja %s"),
                                          pisownia.c_str(), widocznanazwa(opcja).c_str());
    return {};
}

// Reads the line as CLI11 will, for the mistakes it would take for
// something else: an option with no value (in `szyfruj -k -j polski` -k
// would take "-j", and the message blame the missing -j), a flag with a
// value (--tabela=0 would turn the table off), an option unknown where it
// stands and "++" (CLI11 would drop it). koniec is where the command's
// "--" stands, or the end: CLI11 ends a command at its "--" once it has an
// operand, and reads what follows as the line's.
std::string sprawdzopcje(czytanie &c, const std::vector<std::string> &argumenty, std::size_t &koniec)
{
    koniec = argumenty.size();
    for (std::size_t i = 0; i < argumenty.size(); ++i) {
        const std::string &argument = argumenty[i];
        if (c.polecenie != nullptr && argument == "--") {
            koniec = i;
            return {};
        }
        if (c.polecenie != nullptr && argument == "++")
            return przedrostek(c) + sformatuj(_("nieoczekiwany argument: %s"), "++");
        const std::string pisownia = pisowniaopcji(c, argument);
        if (pisownia.empty()) {
            for (const CLI::App *polecenie : c.polecenia)
                if (c.polecenie == nullptr && polecenie->check_name(argument)) {
                    c.polecenie = polecenie;
                    c.nazwapolecenia = argument;
                }
            continue;
        }
        if (pisownia[1] == '-') {
            const CLI::Option *o = znajdzopcje(c, pisownia);
            if (o == nullptr)
                return nieznanaopcja(c, pisownia);
            c.pisownie[o] = pisownia;
            const bool zwartoscia = argument.size() > pisownia.size();
            if (!bierzewartosc(*o) && zwartoscia)
                return przedrostek(c) + sformatuj(_("opcja %s nie przyjmuje wartosci"), pisownia.c_str());
            if (!bierzewartosc(*o) || zwartoscia)
                continue;
            if (const std::string blad = brakwartosci(c, pisownia, argumenty, i + 1); !blad.empty())
                return blad;
            ++i;
            continue;
        }
        // Letters run together: flags, then perhaps one option with its value.
        for (std::size_t j = 1; j < argument.size(); ++j) {
            if (!pierwszaliteraopcji(argument[j]))
                return przedrostek(c) + sformatuj(_("nieznana opcja: %s"), widocznanazwa(argument).c_str());
            const std::string krotka = {'-', argument[j]};
            const CLI::Option *o = znajdzopcje(c, krotka);
            if (o == nullptr)
                return nieznanaopcja(c, krotka);
            c.pisownie[o] = krotka;
            if (!bierzewartosc(*o)) {
                if (j + 1 < argument.size() && argument[j + 1] == '=')
                    return przedrostek(c) + sformatuj(_("opcja %s nie przyjmuje wartosci"), krotka.c_str());
                continue;
            }
            if (j + 1 == argument.size()) {
                if (const std::string blad = brakwartosci(c, krotka, argumenty, i + 1); !blad.empty())
                    return blad;
                ++i;
            }
            break;
        }
    }
    return {};
}

// The alphabet of -a, held to the rules of a language file: what is wrong
// with it, or an empty text.
std::string sprawdzlitery(const std::string &litery, alfabet &a)
{
    stanjezyka stan;
    bool podzielony = false;
    switch (zbudujalfabet(litery, a, stan, &podzielony)) {
    case bladalfabetu::ZADEN:
        return {};
    case bladalfabetu::ZADUZO:
        return sformatuj(tlumaczn("wiecej niz %d liter", "wiecej niz %d liter", MAKSLITER), MAKSLITER);
    case bladalfabetu::ODMOWA:
        break;
    }
    return opisodmowyliter(stan, a, podzielony, litery.find(':') != std::string::npos);
}

} // namespace

namespace {

std::string czytajpolecenie(const std::vector<std::string> &argumenty, polecenie &p, std::string &pytanie)
{
    CLI::App app{"cezar"};
    app.set_help_flag();
    app.allow_extras();
    // An operand that begins with "/" is a file, also on Windows, where
    // CLI11 would read "/x" as an option; the commands inherit this.
    app.allow_windows_style_options(false);
    // A command's operand may be named like a command: a file named jezyki.
    app.require_subcommand(0, 1);
    bool pomoc = false, wersja = false;
    std::string klucz, cyfry, katalog, metoda, litery, watki;
    app.add_flag("-h,--help", pomoc);
    app.add_flag("--version", wersja);
    app.add_option("-d,--dane,--data", katalog)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);

    // Each command and long option has an English name beside the Polish
    // one; the first English name of a command is the one messages use.
    struct podpolecenie {
        const char *nazwa;
        std::vector<const char *> angielskie;
        rodzajpolecenia rodzaj;
        bool zkluczem;
        CLI::App *app;
    };
    podpolecenie podpolecenia[] = {
        {"szyfruj", {"encrypt"}, rodzajpolecenia::SZYFRUJ, true, nullptr},
        {"odszyfruj", {"decrypt"}, rodzajpolecenia::ODSZYFRUJ, true, nullptr},
        {"kryptoanaliza", {"break", "crack"}, rodzajpolecenia::KRYPTOANALIZA, false, nullptr},
        {"jezyki", {"languages"}, rodzajpolecenia::JEZYKI, false, nullptr},
    };
    for (podpolecenie &pp : podpolecenia) {
        pp.app = app.add_subcommand(pp.nazwa);
        for (const char *angielska : pp.angielskie)
            pp.app->alias(angielska);
        pp.app->set_help_flag();
        pp.app->allow_extras();
        // -d, -h and --version are read anywhere on the line.
        pp.app->fallthrough();
        if (pp.rodzaj == rodzajpolecenia::JEZYKI)
            continue;
        pp.app->add_option("-j,--jezyk,--language", p.jezyk)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        pp.app->add_option("-a,--alfabet,--alphabet", litery)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        if (pp.zkluczem) {
            pp.app->add_option("-k,--klucz,--key", klucz)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
            pp.app->add_option("-c,--cyfry,--digits", cyfry)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        } else {
            pp.app->add_flag("-t,--tabela,--table", p.tabela);
            pp.app->add_flag("-w,--wszystkie,--all", p.wszystkie);
            pp.app->add_flag("--po-kolei,--by-key", p.pokolei);
            pp.app->add_flag("-l,--wiersze,--lines", p.wiersze);
            pp.app->add_option("-T,--watki,--threads", watki)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
            pp.app->add_option("-m,--metoda,--method", metoda)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        }
        pp.app->add_option("pliki", p.pliki);
    }

    czytanie c{app, {}, nullptr, {}, {}, pytanie};
    for (const podpolecenie &pp : podpolecenia)
        c.polecenia.push_back(pp.app);
    std::size_t koniec = 0;
    if (const std::string blad = sprawdzopcje(c, argumenty, koniec); !blad.empty())
        return blad;
    // CLI11 reads the line up to the command's "--"; what follows it is
    // operands, added here.
    const auto znacznik = argumenty.begin() + static_cast<std::ptrdiff_t>(koniec);
    const std::vector<std::string> pozniej(znacznik == argumenty.end() ? znacznik : znacznik + 1, argumenty.end());
    std::vector<std::string> odwrotnie(std::make_reverse_iterator(znacznik), argumenty.rend());
    try {
        app.parse(odwrotnie);
    } catch (const CLI::ArgumentMismatch &blad) {
        return sformatuj(_("opcja %s wymaga wartosci"), nazwaopcji(blad.what()).c_str());
    } catch (const CLI::ParseError &) {
        // Not met on any line tried: CLI11's own English is not shown.
        return _("nie mozna odczytac argumentow");
    }
    if (pomoc) {
        p.rodzaj = rodzajpolecenia::POMOC;
        return {};
    }
    if (wersja) {
        p.rodzaj = rodzajpolecenia::WERSJA;
        return {};
    }
    p.makatalog = app.count("-d") > 0;
    p.katalog = katalog;
    for (const podpolecenie &pp : podpolecenia) {
        if (!pp.app->parsed())
            continue;
        p.rodzaj = pp.rodzaj;
        const std::string nazwa = c.polecenie == pp.app ? c.nazwapolecenia : pp.nazwa;
        const auto opcja = [&](const std::string &krotka) { return wpisana(c, *pp.app, krotka); };
        // What the command does not take falls through to the line's own.
        for (const CLI::App *czytajacy : {pp.app, &app})
            if (const auto reszta = nieprzeczytane(*czytajacy); !reszta.empty())
                return nazwa + ": " + nieoczekiwane(c, reszta, false);
        if (pp.rodzaj == rodzajpolecenia::JEZYKI) {
            if (!pozniej.empty())
                return nazwa + ": " + sformatuj(_("nieoczekiwany argument: %s"), widocznanazwa(pozniej.front()).c_str());
            return {};
        }
        p.pliki.insert(p.pliki.end(), pozniej.begin(), pozniej.end());
        p.majezyk = pp.app->count("-j") > 0;
        p.maalfabet = pp.app->count("-a") > 0;
        if (p.majezyk && p.maalfabet)
            return nazwa + ": " +
                   // TRANSLATORS: the two options as they were typed, -j and
                   // -a or their long names.
                   sformatuj(_("opcje %s i %s wykluczaja sie (alfabet jest albo jezyka, albo podany)"),
                             opcja("-j").c_str(), opcja("-a").c_str());
        if (p.maalfabet)
            if (const std::string blad = sprawdzlitery(litery, p.litery); !blad.empty())
                // TRANSLATORS: the option -a as it was typed, then what is
                // wrong with its letters.
                return nazwa + ": " + sformatuj(_("opcja %s: %s"), opcja("-a").c_str(), blad.c_str());
        if (!pp.zkluczem && pp.app->count("-m") > 0) {
            const nazwymetody *m = std::find_if(std::begin(METODY), std::end(METODY), [&](const nazwymetody &n) {
                return metoda == n.polska || metoda == n.angielska;
            });
            if (m == std::end(METODY))
                return nazwa + ": " + nieznanametoda(c, metoda);
            p.metoda = m->rodzaj;
        }
        p.wszystkie = p.wszystkie || p.pokolei;
        if (p.wiersze && (p.wszystkie || p.tabela))
            // TRANSLATORS: the options -l, -w and -t, each as it was typed
            // (or its short name).
            return nazwa + ": " + sformatuj(_("opcja %s nie laczy sie z %s ani z %s"), opcja("-l").c_str(),
                                            opcja("-w").c_str(), opcja("-t").c_str());
        if (!pp.zkluczem && pp.app->count("-T") > 0) {
            if (!p.wiersze)
                // TRANSLATORS: the options -T and -l, each as it was typed
                // (or its short name).
                return nazwa + ": " + sformatuj(_("opcja %s dziala tylko z %s"), opcja("-T").c_str(),
                                                opcja("-l").c_str());
            if (!czytajwatki(watki, p.watki))
                // TRANSLATORS: the option -T as it was typed, the largest
                // number of threads, then the value given.
                return nazwa + ": " + sformatuj(_("opcja %s: liczba watkow nie jest liczba od 1 do %d: %s"),
                                                opcja("-T").c_str(), MAKSWATKOW, widocznanazwa(watki).c_str());
        }
        if (pp.zkluczem) {
            if (!p.majezyk && !p.maalfabet)
                return nazwa + ": " + _("brak opcji -j JEZYK");
            if (pp.app->count("-k") == 0)
                return nazwa + ": " + _("brak opcji -k KLUCZ");
            if (!czytajklucz(klucz, p.klucz))
                return nazwa + ": " + sformatuj(_("klucz nie jest liczba calkowita 32-bitowa: %s"),
                                                widocznanazwa(klucz).c_str());
            if (pp.app->count("-c") > 0 && !czytajklucz(cyfry, p.cyfry))
                // TRANSLATORS: the option -c as it was typed, then its value.
                return nazwa + ": " + sformatuj(_("opcja %s: przesuniecie cyfr nie jest liczba calkowita 32-bitowa: %s"),
                                                opcja("-c").c_str(), widocznanazwa(cyfry).c_str());
        }
        return {};
    }
    if (const auto reszta = nieprzeczytane(app); !reszta.empty())
        return nieoczekiwane(c, reszta, true);
    return {};
}

} // namespace

std::string rozpoznajpolecenie(const std::vector<std::string> &argumenty, polecenie &p, std::string *pytanie)
{
    p = polecenie{};
    std::string propozycja;
    const std::string blad = czytajpolecenie(argumenty, p, propozycja);
    if (pytanie != nullptr)
        *pytanie = blad.empty() ? std::string() : propozycja;
    return blad;
}
