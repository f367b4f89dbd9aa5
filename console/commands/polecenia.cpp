// The arguments read with CLI11, the one parser of the line: its callbacks
// and what it leaves unread give the program's own messages for the usual
// mistakes, which the catalogue translates, instead of CLI11's English, and
// --help is the program's text, not CLI11's formatter.
#include "console/commands/polecenia.h"

#include "console/languages/opisjezyka.h"
#include "console/commands/propozycje.h"
#include "console/io/tlumaczenie.h"
#include "console/io/widoczne.h"
#include "language/alfabetzargumentu.h"
#include "language/liczba.h"
#include "language/utf8.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <iterator>
#include <cstdint>

namespace {

// --help's list of commands.
std::string pomocpolecen()
{
    // TRANSLATORS: the commands as this catalogue's users type them first
    // (the English names in English), the others after the |; "klucz: K
    // (pewnosc P%)" and "jezyk: NAZWA (pewnosc P%)" as this catalogue
    // translates those lines of kryptoanaliza.
    /* xgettext:no-c-format */
    return _("Polecenia (po | ich nazwy angielskie):\n"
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
}

// --help's list of options.
std::string pomocopcji()
{
    // TRANSLATORS: the options as this catalogue's users type them first
    // (the English long names in English), the others after the |; the
    // values of -m, ngramy and punkty, are ngrams and frequencies in
    // English. Commands are named as in the list of commands.
    return _("Opcje (po | ich nazwy angielskie):\n"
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
}

} // namespace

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
    tekst += pomocpolecen();
    tekst += "\n";
    tekst += pomocopcji();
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
    const char *p = tekst.data(), *koniec = p + tekst.size();
    const std::uint64_t n = czytajcyfry(p, koniec, MAKSWATKOW + 1);
    if (tekst.empty() || p != koniec || n < 1 || n > MAKSWATKOW)
        return false;
    watki = static_cast<unsigned>(n);
    return true;
}

bool czytajklucz(const std::string &tekst, std::int32_t &klucz)
{
    // The rule of every number the program reads, held to a text that is
    // the number alone: the rule skips whitespace before it, a key has none.
    if (tekst.empty() || jestbiale(tekst[0]))
        return false;
    std::size_t i = 0;
    const auto podejrzyj = [&] { return i < tekst.size() ? static_cast<int>(static_cast<unsigned char>(tekst[i])) : -1; };
    const auto pomin = [&] { ++i; };
    std::int32_t wartosc = 0;
    if (czytajliczbe(podejrzyj, pomin, wartosc) != LICZBA || i != tekst.size())
        return false;
    klucz = wartosc;
    return true;
}

namespace {

enum class opcja { JEZYK, ALFABET, KLUCZ, CYFRY, TABELA, WSZYSTKIE, POKOLEI, WIERSZE, WATKI, METODA, POMOC, WERSJA, DANE, ILE };
constexpr std::size_t ILEOPCJI = static_cast<std::size_t>(opcja::ILE);

constexpr unsigned bit(opcja o)
{
    return 1u << static_cast<unsigned>(o);
}

// An option by its names: the short one, the Polish long one, the English
// long one (nullptr where there is none). Each name is an option of its own
// to CLI11, so that the one typed is known: messages name it.
struct opisopcji {
    opcja rodzaj;
    const char *nazwy[3];
    bool zwartoscia;
};
// In the order of --help, which is the order the names closest to a
// mistyped one are offered in: a command's, then the whole line's.
constexpr opisopcji OPCJE[] = {
    {opcja::JEZYK, {"-j", "--jezyk", "--language"}, true},
    {opcja::ALFABET, {"-a", "--alfabet", "--alphabet"}, true},
    {opcja::KLUCZ, {"-k", "--klucz", "--key"}, true},
    {opcja::CYFRY, {"-c", "--cyfry", "--digits"}, true},
    {opcja::TABELA, {"-t", "--tabela", "--table"}, false},
    {opcja::WSZYSTKIE, {"-w", "--wszystkie", "--all"}, false},
    {opcja::POKOLEI, {nullptr, "--po-kolei", "--by-key"}, false},
    {opcja::WIERSZE, {"-l", "--wiersze", "--lines"}, false},
    {opcja::WATKI, {"-T", "--watki", "--threads"}, true},
    {opcja::METODA, {"-m", "--metoda", "--method"}, true},
    {opcja::POMOC, {"-h", "--help", nullptr}, false},
    {opcja::WERSJA, {nullptr, "--version", nullptr}, false},
    {opcja::DANE, {"-d", "--dane", "--data"}, true},
};
// -d, -h and --version are read anywhere on the line.
constexpr unsigned GLOWNE = bit(opcja::POMOC) | bit(opcja::WERSJA) | bit(opcja::DANE);
constexpr unsigned ZKLUCZEM = bit(opcja::JEZYK) | bit(opcja::ALFABET) | bit(opcja::KLUCZ) | bit(opcja::CYFRY);
constexpr unsigned LAMANIA = bit(opcja::JEZYK) | bit(opcja::ALFABET) | bit(opcja::TABELA) | bit(opcja::WSZYSTKIE) |
                             bit(opcja::POKOLEI) | bit(opcja::WIERSZE) | bit(opcja::WATKI) | bit(opcja::METODA);

// A command: its Polish name and its English ones (the first is the one
// messages use), each a command of its own to CLI11 as the options' names
// are, and the options it takes.
struct opispolecenia {
    const char *polska;
    const char *angielskie[2];
    rodzajpolecenia rodzaj;
    unsigned opcje;
};
constexpr opispolecenia POLECENIA[] = {
    {"szyfruj", {"encrypt", nullptr}, rodzajpolecenia::SZYFRUJ, ZKLUCZEM},
    {"odszyfruj", {"decrypt", nullptr}, rodzajpolecenia::ODSZYFRUJ, ZKLUCZEM},
    {"kryptoanaliza", {"break", "crack"}, rodzajpolecenia::KRYPTOANALIZA, LAMANIA},
    {"jezyki", {"languages", nullptr}, rodzajpolecenia::JEZYKI, 0},
};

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

// The line as CLI11 reads it, kept by the callbacks of its options and
// commands: the command typed (none before it), each option as it was last
// typed and its value, and the first mistake a callback saw, with the
// number of arguments CLI11 had left unread by then. zostalo is CLI11's
// reversed copy of the arguments, which it empties as it reads.
struct czytanie {
    czytanie(const std::vector<std::string> &a, const std::vector<std::string> &z, const CLI::App &g)
        : argumenty(a), zostalo(z), glowna(g)
    {
    }
    const std::vector<std::string> &argumenty;
    const std::vector<std::string> &zostalo;
    const CLI::App &glowna;
    const opispolecenia *polecenie = nullptr;
    std::string nazwapolecenia;
    std::size_t przedpoleceniem = 0;  // arguments left unread before the command
    std::size_t gdziepolecenie = 0;   // where the command stands
    int ile[ILEOPCJI] = {};
    std::string wartosc[ILEOPCJI];
    std::string pisownia[ILEOPCJI];
    std::size_t argument = 0;         // where the last short option stood,
    std::size_t litera = 0;           // and which of its letters it was
    std::size_t ostatniawartosc = SIZE_MAX; // where the last value was taken from
    std::string blad;
    std::size_t przedbledem = 0;
    std::vector<std::string> pliki;
    std::string pytanie;
};

std::size_t numer(opcja o)
{
    return static_cast<std::size_t>(o);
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

const opisopcji *znajdzopcje(const std::string &pisownia)
{
    for (const opisopcji &o : OPCJE)
        for (const char *nazwa : o.nazwy)
            if (nazwa != nullptr && pisownia == nazwa)
                return &o;
    return nullptr;
}

// The options the line takes after the command typed (none: before it).
unsigned wmocy(const opispolecenia *polecenie)
{
    return GLOWNE | (polecenie != nullptr ? polecenie->opcje : 0u);
}

// The spelling an option was last typed in, else its short name.
std::string wpisana(const czytanie &c, opcja o)
{
    const std::string &pisownia = c.pisownia[numer(o)];
    return pisownia.empty() ? OPCJE[numer(o)].nazwy[0] : pisownia;
}

// A command as messages name it where it was not typed: its English name in
// an English interface, else its Polish one.
std::string nazwapolecenia(const opispolecenia &polecenie)
{
    return angielskie() ? polecenie.angielskie[0] : polecenie.polska;
}

// A command of another is named in English in an English interface, else in
// the language the line's command was typed in.
std::string nazwawjezyku(const czytanie &c, const opispolecenia *wpisane, const opispolecenia &inne)
{
    const bool wpisanepoangielsku = wpisane != nullptr && c.nazwapolecenia != wpisane->polska;
    return wpisanepoangielsku ? inne.angielskie[0] : nazwapolecenia(inne);
}

// A message about the command's part of the line names the command.
std::string przedrostek(const czytanie &c, const opispolecenia *polecenie)
{
    return polecenie != nullptr ? c.nazwapolecenia + ": " : "";
}

// The option an argument is read as, by CLI11's rule: "--klucz" of
// "--klucz=3", "-k" of "-k3" or "-kt"; empty for an operand, a negative
// number among them (no option is named by a digit).
std::string pisowniaopcji(const std::string &argument)
{
    std::string nazwa, reszta;
    if (CLI::detail::split_long(argument, nazwa, reszta))
        return "--" + nazwa;
    if (CLI::detail::split_short(argument, nazwa, reszta) && !std::isdigit(static_cast<unsigned char>(nazwa[0])))
        return "-" + nazwa;
    return {};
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
    for (const opispolecenia &polecenie : POLECENIA) {
        lista += (lista.empty() ? "" : ", ") + nazwapolecenia(polecenie);
        nazwy.push_back({polecenie.polska});
        for (const char *angielska : polecenie.angielskie)
            if (angielska != nullptr)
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

// A long name mistyped is offered the long names taken where it stands.
// Any one letter is a letter away from every other.
void zaproponujopcje(czytanie &c, const std::string &pisownia, const opispolecenia *polecenie)
{
    std::vector<std::vector<std::string>> nazwy;
    for (const opisopcji &o : OPCJE)
        if ((wmocy(polecenie) & bit(o.rodzaj)) != 0) {
            nazwy.emplace_back();
            for (const char *dluga : {o.nazwy[1], o.nazwy[2]})
                if (dluga != nullptr)
                    nazwy.back().push_back(dluga);
        }
    c.pytanie = zapytajonazwe(pisownia, wkolejnosci(nazwy));
}

// The unknown option, typed after the command polecenie (or before any), and
// the commands that have it when it is theirs.
std::string nieznanaopcja(czytanie &c, const std::string &pisownia, const opispolecenia *polecenie)
{
    const opisopcji *o = znajdzopcje(pisownia);
    std::string ktore;
    unsigned long ile = 0;
    for (const opispolecenia &inne : POLECENIA)
        if (o != nullptr && (inne.opcje & bit(o->rodzaj)) != 0) {
            ktore += (ktore.empty() ? "" : ", ") + nazwawjezyku(c, polecenie, inne);
            ++ile;
        }
    const std::string nazwa = widocznanazwa(pisownia);
    if (polecenie == nullptr && ile > 0)
        // TRANSLATORS: the second %s names the commands that have the option.
        return sformatuj(tlumaczn("opcje %s podaje sie po poleceniu (ma ja: %s)",
                                  "opcje %s podaje sie po poleceniu (maja ja: %s)", ile),
                         nazwa.c_str(), ktore.c_str());
    if (ile == 0) {
        if (pisownia.compare(0, 2, "--") == 0)
            zaproponujopcje(c, pisownia, polecenie);
        return przedrostek(c, polecenie) + sformatuj(_("nieznana opcja: %s"), nazwa.c_str());
    }
    // TRANSLATORS: the second %s names the commands that have the option.
    return przedrostek(c, polecenie) + sformatuj(tlumaczn("nieznana opcja: %s (ma ja: %s)",
                                                          "nieznana opcja: %s (maja ja: %s)", ile),
                                                 nazwa.c_str(), ktore.c_str());
}

// The first mistake a callback saw is the message, unless an argument that
// CLI11 had left unread before it was one.
void zglos(czytanie &c, const std::string &blad)
{
    if (!c.blad.empty())
        return;
    c.blad = blad;
    c.przedbledem = c.glowna.remaining().size();
}

// The argument CLI11 took the word it reads now from.
std::size_t biezacy(const czytanie &c)
{
    return c.argumenty.size() - c.zostalo.size() - 1;
}

// A flag CLI11 read. It would take "--tabela=0" for no table, and read
// what follows a flag's letter in "-t=1", "-t!" or "-t5" as an option or an
// operand of its own: each is a value given to a flag, or an option unknown.
void sprawdzflage(czytanie &c, const std::string &pisownia)
{
    const std::size_t i = biezacy(c);
    const std::string &argument = c.argumenty[i];
    const std::string przed = przedrostek(c, c.polecenie);
    if (pisownia[1] == '-') {
        if (argument.size() > pisownia.size())
            zglos(c, przed + sformatuj(_("opcja %s nie przyjmuje wartosci"), pisownia.c_str()));
        return;
    }
    // Letters run together are read one at a time, from the same argument.
    c.litera = c.argument == i && c.litera > 0 ? c.litera + 1 : 1;
    c.argument = i;
    if (c.litera + 1 >= argument.size())
        return;
    const char nastepna = argument[c.litera + 1];
    if (nastepna == '=')
        zglos(c, przed + sformatuj(_("opcja %s nie przyjmuje wartosci"), pisownia.c_str()));
    else if (!CLI::detail::valid_first_char(nastepna))
        zglos(c, przed + sformatuj(_("nieznana opcja: %s"), widocznanazwa(argument).c_str()));
    else if (std::isdigit(static_cast<unsigned char>(nastepna)))
        zglos(c, nieznanaopcja(c, {'-', nastepna}, c.polecenie));
}

// An option that takes a value is given the next argument whatever it is;
// "--" or one of the options the line takes there is no value (in
// `szyfruj -k -j polski` the message would blame the missing -j).
void sprawdzwartosc(czytanie &c, const std::string &pisownia, const std::string &wartosc)
{
    const std::size_t i = biezacy(c);
    c.litera = 0;
    c.ostatniawartosc = i;
    // A value given with the option (-k3, --klucz=3) is its own argument's.
    const bool osobno = i > 0 && c.argumenty[i] == wartosc && (pisownia[1] != '-' || c.argumenty[i - 1] == pisownia);
    if (!osobno)
        return;
    const std::string przed = przedrostek(c, c.polecenie);
    const std::string opcja = pisowniaopcji(wartosc);
    const opisopcji *o = znajdzopcje(opcja);
    if (wartosc == "--")
        zglos(c, przed + sformatuj(_("opcja %s wymaga wartosci, a po niej jest --"), pisownia.c_str()));
    else if (o != nullptr && (wmocy(c.polecenie) & bit(o->rodzaj)) != 0)
        zglos(c, przed + sformatuj(_("opcja %s wymaga wartosci, a po niej jest opcja %s"), pisownia.c_str(),
                                   widocznanazwa(opcja).c_str()));
}

bool przeczytano(czytanie &c, const opisopcji &o, const std::string &pisownia, const CLI::results_t &wyniki)
{
    const std::size_t k = numer(o.rodzaj);
    ++c.ile[k];
    c.pisownia[k] = pisownia;
    if (!o.zwartoscia) {
        sprawdzflage(c, pisownia);
        return true;
    }
    c.wartosc[k] = wyniki.empty() ? std::string() : wyniki.front();
    sprawdzwartosc(c, pisownia, c.wartosc[k]);
    return true;
}

// The options of the set opcje, each name an option of its own whose
// callback runs where it stands on the line (trigger_on_parse), so that it
// sees the argument CLI11 took it from.
void dodajopcje(CLI::App &app, czytanie &c, unsigned opcje)
{
    for (const opisopcji &o : OPCJE) {
        if ((opcje & bit(o.rodzaj)) == 0)
            continue;
        for (const char *nazwa : o.nazwy) {
            if (nazwa == nullptr)
                continue;
            const std::string pisownia = nazwa;
            CLI::Option *opcja = app.add_option(pisownia, [&c, &o, pisownia](const CLI::results_t &wyniki) {
                return przeczytano(c, o, pisownia, wyniki);
            });
            opcja->trigger_on_parse();
            if (!o.zwartoscia)
                opcja->expected(0);
        }
    }
}

// CLI11 ends a command at a "++" that is no value and stands before the
// command's "--", drops it and reads what follows as the line's; the
// command is over when its arguments are, or there.
void zakonczono(czytanie &c, const CLI::App &polecenie)
{
    const std::size_t przeczytane = c.argumenty.size() - c.zostalo.size();
    if (przeczytane == 0 || c.argumenty[przeczytane - 1] != "++")
        return;
    const bool wczesniej = !c.zostalo.empty();
    const bool nakoncu = c.ostatniawartosc != przeczytane - 1 && polecenie.remaining().empty();
    if (wczesniej || nakoncu)
        zglos(c, przedrostek(c, c.polecenie) + sformatuj(_("nieoczekiwany argument: %s"), "++"));
}

void dodajpolecenia(CLI::App &app, czytanie &c)
{
    for (const opispolecenia &opis : POLECENIA)
        for (const char *nazwa : {opis.polska, opis.angielskie[0], opis.angielskie[1]}) {
            // A command not on the line cannot be the one it names: its
            // options are not built (each a CLI11 option of its own, they
            // are most of what a short run does before its work).
            if (nazwa == nullptr || std::find(c.argumenty.begin(), c.argumenty.end(), nazwa) == c.argumenty.end())
                continue;
            CLI::App *polecenie = app.add_subcommand(nazwa);
            polecenie->set_help_flag();
            polecenie->allow_extras();
            polecenie->fallthrough();
            polecenie->preparse_callback([&c, &opis, nazwa](std::size_t zostalo) {
                c.polecenie = &opis;
                c.nazwapolecenia = nazwa;
                c.przedpoleceniem = c.glowna.remaining().size();
                c.gdziepolecenie = c.argumenty.size() - zostalo - 1;
            });
            polecenie->parse_complete_callback([&c, polecenie] { zakonczono(c, *polecenie); });
            dodajopcje(*polecenie, c, opis.opcje);
            polecenie->add_option("pliki", c.pliki);
            // CLI11 ends a command at its "--" once no operand is still
            // wanted, and reads what follows as the line's: an operand
            // never filled keeps all after the "--" the command's files.
            polecenie->add_option("po--");
        }
}

// The line's grammar: the command named (none before it), whose options
// come first, then those of the whole line.
void zbudujparser(CLI::App &app, czytanie &c)
{
    app.set_help_flag();
    app.allow_extras();
    // An operand that begins with "/" is a file, also on Windows, where
    // CLI11 would read "/x" as an option; the commands inherit this.
    app.allow_windows_style_options(false);
    // A command's operand may be named like a command: a file named jezyki.
    app.require_subcommand(0, 1);
    dodajopcje(app, c, GLOWNE);
    dodajpolecenia(app, c);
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

// Of the first ile arguments CLI11 left unread, the first that is a mistake
// where it stands: an option unknown there. One it takes there was left
// unread only after a "--" before the command, as an operand.
std::string bladwreszcie(czytanie &c, std::size_t ile)
{
    const std::vector<std::string> reszta = c.glowna.remaining();
    for (std::size_t i = 0; i < reszta.size() && i < ile; ++i) {
        const opispolecenia *polecenie = i >= c.przedpoleceniem ? c.polecenie : nullptr;
        const std::string pisownia = pisowniaopcji(reszta[i]);
        const opisopcji *o = znajdzopcje(pisownia);
        if (!pisownia.empty() && (o == nullptr || (wmocy(polecenie) & bit(o->rodzaj)) == 0))
            return nieznanaopcja(c, pisownia, polecenie);
    }
    return {};
}

// CLI11 reads the line. Its mistake is the first on it: the first a
// callback saw, else CLI11's own (a value missing at the end), unless an
// option unknown stood before it.
std::string przeczytaj(czytanie &c, CLI::App &app, std::vector<std::string> &odwrotnie)
{
    std::string blad;
    try {
        app.parse(odwrotnie);
    } catch (const CLI::ArgumentMismatch &niedobor) {
        // CLI11 names the option before the first colon of its message.
        const std::string komunikat = niedobor.what();
        blad = przedrostek(c, c.polecenie) +
               sformatuj(_("opcja %s wymaga wartosci"), komunikat.substr(0, komunikat.find(':')).c_str());
    } catch (const CLI::ParseError &) {
        // Not met on any line tried: CLI11's own English is not shown.
        blad = _("nie mozna odczytac argumentow");
    }
    std::size_t przed = app.remaining().size();
    if (!c.blad.empty()) {
        blad = c.blad;
        przed = c.przedbledem;
    }
    const std::string wczesniej = bladwreszcie(c, przed);
    return wczesniej.empty() ? blad : wczesniej;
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

// -k and -c of szyfruj and odszyfruj, and the alphabet they need.
std::string sprawdzklucz(const czytanie &c, polecenie &p)
{
    if (!p.majezyk && !p.maalfabet)
        return _("brak opcji -j JEZYK");
    if (c.ile[numer(opcja::KLUCZ)] == 0)
        return _("brak opcji -k KLUCZ");
    const std::string &klucz = c.wartosc[numer(opcja::KLUCZ)];
    if (!czytajklucz(klucz, p.klucz))
        return sformatuj(_("klucz nie jest liczba calkowita 32-bitowa: %s"), widocznanazwa(klucz).c_str());
    const std::string &cyfry = c.wartosc[numer(opcja::CYFRY)];
    if (c.ile[numer(opcja::CYFRY)] > 0 && !czytajklucz(cyfry, p.cyfry))
        // TRANSLATORS: the option -c as it was typed, then its value.
        return sformatuj(_("opcja %s: przesuniecie cyfr nie jest liczba calkowita 32-bitowa: %s"),
                         wpisana(c, opcja::CYFRY).c_str(), widocznanazwa(cyfry).c_str());
    return {};
}

// -T of kryptoanaliza -l: what is wrong with it, or an empty text.
std::string sprawdzwatki(const czytanie &c, polecenie &p)
{
    if (!p.wiersze)
        // TRANSLATORS: the options -T and -l, each as it was typed
        // (or its short name).
        return sformatuj(_("opcja %s dziala tylko z %s"), wpisana(c, opcja::WATKI).c_str(),
                         wpisana(c, opcja::WIERSZE).c_str());
    const std::string &watki = c.wartosc[numer(opcja::WATKI)];
    if (!czytajwatki(watki, p.watki))
        // TRANSLATORS: the option -T as it was typed, the largest
        // number of threads, then the value given.
        return sformatuj(_("opcja %s: liczba watkow nie jest liczba od 1 do %d: %s"), wpisana(c, opcja::WATKI).c_str(),
                         MAKSWATKOW, widocznanazwa(watki).c_str());
    return {};
}

// The command's options taken together: what is wrong with them (without
// the command's name), or an empty text.
std::string sprawdzopcje(czytanie &c, polecenie &p)
{
    const auto ma = [&c](opcja o) { return c.ile[numer(o)] > 0; };
    p.majezyk = ma(opcja::JEZYK);
    p.jezyk = c.wartosc[numer(opcja::JEZYK)];
    p.maalfabet = ma(opcja::ALFABET);
    if (p.majezyk && p.maalfabet)
        // TRANSLATORS: the two options as they were typed, -j and -a or
        // their long names.
        return sformatuj(_("opcje %s i %s wykluczaja sie (alfabet jest albo jezyka, albo podany)"),
                         wpisana(c, opcja::JEZYK).c_str(), wpisana(c, opcja::ALFABET).c_str());
    if (p.maalfabet)
        if (const std::string blad = sprawdzlitery(c.wartosc[numer(opcja::ALFABET)], p.litery); !blad.empty())
            // TRANSLATORS: the option -a as it was typed, then what is
            // wrong with its letters.
            return sformatuj(_("opcja %s: %s"), wpisana(c, opcja::ALFABET).c_str(), blad.c_str());
    if (ma(opcja::METODA)) {
        const std::string &metoda = c.wartosc[numer(opcja::METODA)];
        const nazwymetody *m = std::find_if(std::begin(METODY), std::end(METODY), [&](const nazwymetody &n) {
            return metoda == n.polska || metoda == n.angielska;
        });
        if (m == std::end(METODY))
            return nieznanametoda(c, metoda);
        p.metoda = m->rodzaj;
    }
    p.tabela = ma(opcja::TABELA);
    p.pokolei = ma(opcja::POKOLEI);
    p.wszystkie = ma(opcja::WSZYSTKIE) || p.pokolei;
    p.wiersze = ma(opcja::WIERSZE);
    if (p.wiersze && (p.wszystkie || p.tabela))
        // TRANSLATORS: the options -l, -w and -t, each as it was typed (or
        // its short name).
        return sformatuj(_("opcja %s nie laczy sie z %s ani z %s"), wpisana(c, opcja::WIERSZE).c_str(),
                         wpisana(c, opcja::WSZYSTKIE).c_str(), wpisana(c, opcja::TABELA).c_str());
    if (ma(opcja::WATKI))
        if (const std::string blad = sprawdzwatki(c, p); !blad.empty())
            return blad;
    return (c.polecenie->opcje & bit(opcja::KLUCZ)) != 0 ? sprawdzklucz(c, p) : std::string();
}

// jezyki takes no operand. One before its "--" is named as what was left
// unread is, one after it as an operand: with no mistake before, the
// command's "--" is the first after it, and all that follows is files.
std::string operandjezykow(czytanie &c)
{
    const auto poczatek = c.argumenty.begin() + static_cast<std::ptrdiff_t>(c.gdziepolecenie);
    const auto znacznik = std::find(poczatek, c.argumenty.end(), std::string("--"));
    const auto pozniej = static_cast<std::size_t>(std::distance(znacznik, c.argumenty.end()));
    if (pozniej > 0 && c.pliki.size() == pozniej - 1)
        return sformatuj(_("nieoczekiwany argument: %s"), widocznanazwa(c.pliki.front()).c_str());
    return nieoczekiwane(c, c.pliki, false);
}

// What the line read asks for; the arguments left unread are operands that
// no one takes.
std::string rozpoznaj(czytanie &c, polecenie &p)
{
    if (c.ile[numer(opcja::POMOC)] > 0) {
        p.rodzaj = rodzajpolecenia::POMOC;
        return {};
    }
    if (c.ile[numer(opcja::WERSJA)] > 0) {
        p.rodzaj = rodzajpolecenia::WERSJA;
        return {};
    }
    p.makatalog = c.ile[numer(opcja::DANE)] > 0;
    p.katalog = c.wartosc[numer(opcja::DANE)];
    const std::vector<std::string> reszta = nieprzeczytane(c.glowna);
    if (c.polecenie == nullptr)
        return reszta.empty() ? std::string() : nieoczekiwane(c, reszta, true);
    p.rodzaj = c.polecenie->rodzaj;
    const std::string nazwa = c.nazwapolecenia + ": ";
    if (!reszta.empty())
        return nazwa + nieoczekiwane(c, reszta, false);
    if (p.rodzaj == rodzajpolecenia::JEZYKI)
        return c.pliki.empty() ? std::string() : nazwa + operandjezykow(c);
    p.pliki = c.pliki;
    const std::string blad = sprawdzopcje(c, p);
    return blad.empty() ? blad : nazwa + blad;
}

} // namespace

std::string rozpoznajpolecenie(const std::vector<std::string> &argumenty, polecenie &p, std::string *pytanie)
{
    p = polecenie{};
    CLI::App app{"cezar"};
    // CLI11 reads its arguments from the back.
    std::vector<std::string> odwrotnie(argumenty.rbegin(), argumenty.rend());
    czytanie c(argumenty, odwrotnie, app);
    zbudujparser(app, c);
    std::string blad = przeczytaj(c, app, odwrotnie);
    if (blad.empty())
        blad = rozpoznaj(c, p);
    if (pytanie != nullptr)
        *pytanie = blad.empty() ? std::string() : c.pytanie;
    return blad;
}
