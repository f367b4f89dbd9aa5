// The arguments read with CLI11; its English messages for the usual mistakes
// are replaced by Polish ones, like every other text of the program.
#include "console/polecenia.h"

#include <CLI/CLI.hpp>

#include <cctype>
#include <cstdint>
#include <limits>

// Repeats by hand the commands, options and methods that rozpoznajpolecenie accepts, so a change
// to one needs the same change in the other.
const char *const POMOC =
    "Uzycie: cezar [-d KATALOG]\n"
    "        cezar szyfruj -j JEZYK -k KLUCZ [PLIK...]\n"
    "        cezar odszyfruj -j JEZYK -k KLUCZ [PLIK...]\n"
    "        cezar kryptoanaliza [-j JEZYK] [-t] [-m METODA] [PLIK...]\n"
    "        cezar jezyki\n"
    "\n"
    "Szyfr przesuwajacy (Cezara) nad alfabetem dowolnego jezyka i jego lamanie.\n"
    "Bez polecenia cezar prowadzi menu. Polecenia czytaja PLIKI po kolei (gdy ich\n"
    "nie ma, albo w miejscu -, standardowe wejscie) i pisza wynik na standardowe\n"
    "wyjscie, zachowujac kazdy bajt, ktory nie jest litera jezyka.\n"
    "\n"
    "Polecenia:\n"
    "  szyfruj        przesuwa litery o KLUCZ pozycji w alfabecie jezyka\n"
    "  odszyfruj      przesuwa litery o KLUCZ pozycji wstecz\n"
    "  kryptoanaliza  znajduje klucz i odszyfrowuje; na standardowe wyjscie\n"
    "                 bledow pisze \"klucz: K\", a bez -j takze \"jezyk: NAZWA\"\n"
    "                 (najlepszy ze znalezionych)\n"
    "  jezyki         wypisuje znalezione jezyki: nazwa, liczba liter,\n"
    "                 kodowanie, katalog\n"
    "\n"
    "Opcje:\n"
    "  -j, --jezyk JEZYK    nazwa jezyka, bez .txt (np. polski-utf8)\n"
    "  -k, --klucz KLUCZ    liczba calkowita 32-bitowa, takze ujemna (-k -3)\n"
    "  -t, --tabela         kryptoanaliza: najpierw tabela wszystkich kluczy\n"
    "                       na standardowe wyjscie bledow\n"
    "  -m, --metoda METODA  kryptoanaliza: ngramy (domyslnie: model n-gramow\n"
    "                       jezyka, gdy go ma, czyta krotkie teksty) albo punkty\n"
    "                       (czestosci liter, jak w menu)\n"
    "  -d, --dane KATALOG   jezyki tylko z tego katalogu\n"
    "  -h, --help           ten opis\n"
    "      --version        wersja programu\n"
    "\n"
    "Jezykow szuka sie w dane/ w biezacym katalogu, potem w katalogu ze zmiennej\n"
    "CEZAR_DANE, potem w katalogu danych instalacji; -d zastepuje te kolejnosc.\n"
    "\n"
    "Kod wyjscia: 0 gotowe, 1 blad w trakcie pracy, 2 bledne uzycie.\n"
    "Wiecej: man cezar\n";

// Accepts an optional sign and then digits alone, to the end of the text; a blank or any other
// character refuses it. On false klucz keeps its old value.
bool czytajklucz(const std::string &tekst, std::int32_t &klucz)
{
    std::size_t i = 0;
    const bool ujemny = !tekst.empty() && tekst[0] == '-';
    if (!tekst.empty() && (tekst[0] == '-' || tekst[0] == '+'))
        i = 1;
    // Catches both the empty text (0 == 0) and a lone sign (1 == 1).
    if (i == tekst.size())
        return false;
    // The magnitude of INT32_MIN is one more than INT32_MAX.
    const std::int64_t granica = std::int64_t{std::numeric_limits<std::int32_t>::max()} + (ujemny ? 1 : 0);
    // Checked against granica after every digit, so the 64-bit value cannot overflow however long
    // the text is. "2147483648" is refused at its last digit, while "-2147483648" just reaches its
    // limit and passes.
    std::int64_t wartosc = 0;
    for (; i < tekst.size(); ++i) {
        // The cast is needed because isdigit is undefined for negative values, which a plain char
        // may hold for bytes above 127.
        if (!std::isdigit(static_cast<unsigned char>(tekst[i])))
            return false;
        wartosc = wartosc * 10 + (tekst[i] - '0');
        if (wartosc > granica)
            return false;
    }
    // Negated while still 64 bits wide: 2147483648 does not fit in an int32_t, but its negative
    // does.
    klucz = static_cast<std::int32_t>(ujemny ? -wartosc : wartosc);
    return true;
}

namespace {

// CLI11 names the option before the first colon of its message.
std::string nazwaopcji(const std::string &komunikat)
{
    // A message that starts "--klucz: " gives "--klucz"; one without a colon is returned whole.
    const std::size_t dwukropek = komunikat.find(':');
    return dwukropek == std::string::npos ? komunikat : komunikat.substr(0, dwukropek);
}

// What CLI11 left unread; it keeps there the "--" that ends the options.
std::vector<std::string> nieprzeczytane(const CLI::App &app)
{
    // remaining() called this way lists only the app's own leftovers, not those of its
    // subcommands, so the caller asks the command and the main app separately.
    std::vector<std::string> reszta;
    for (const std::string &argument : app.remaining())
        if (argument != "--")
            reszta.push_back(argument);
    return reszta;
}

// Words the message for the first leftover only; reszta must not be empty. A lone "-" is not taken
// for an option, as it stands for standard input.
std::string nieoczekiwane(const std::vector<std::string> &reszta, bool polecenia)
{
    const std::string &pierwszy = reszta.front();
    if (pierwszy.size() > 1 && pierwszy[0] == '-')
        return "nieznana opcja: " + pierwszy;
    if (polecenia)
        return "nieznane polecenie: " + pierwszy +
               " (polecenia: szyfruj, odszyfruj, kryptoanaliza, jezyki)";
    return "nieoczekiwany argument: " + pierwszy;
}

} // namespace

// Returns an empty string on success, else the message to show. p is cleared first because CLI11
// writes into its fields during the parse; after an error it may be partly filled.
std::string rozpoznajpolecenie(const std::vector<std::string> &argumenty, polecenie &p)
{
    p = polecenie{};
    CLI::App app{"cezar"};
    // Removes CLI11's built-in help, which would interrupt the parse with an exception; -h is then
    // an ordinary flag, handled below.
    app.set_help_flag();
    // Unknown arguments are collected instead of thrown as an error, so that nieoczekiwane can
    // word the message.
    app.allow_extras();
    bool pomoc = false, wersja = false;
    std::string klucz, katalog, metoda;
    app.add_flag("-h,--help", pomoc);
    app.add_flag("--version", wersja);
    // With TakeLast "-d a -d b" means b; by default CLI11 refuses a repeated option.
    app.add_option("-d,--dane", katalog)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);

    struct podpolecenie {
        const char *nazwa;
        rodzajpolecenia rodzaj;
        bool zkluczem;
        CLI::App *app;
    };
    // One table serves both to register the commands and, after the parse, to find the one given.
    // The loop fills in the app pointers, which belong to the main app and live as long as it
    // does.
    podpolecenie podpolecenia[] = {
        {"szyfruj", rodzajpolecenia::SZYFRUJ, true, nullptr},
        {"odszyfruj", rodzajpolecenia::ODSZYFRUJ, true, nullptr},
        {"kryptoanaliza", rodzajpolecenia::KRYPTOANALIZA, false, nullptr},
        {"jezyki", rodzajpolecenia::JEZYKI, false, nullptr},
    };
    for (podpolecenie &pp : podpolecenia) {
        pp.app = app.add_subcommand(pp.nazwa);
        pp.app->set_help_flag();
        pp.app->allow_extras();
        // -d, -h and --version are read anywhere on the line.
        pp.app->fallthrough();
        if (pp.rodzaj == rodzajpolecenia::JEZYKI)
            continue;
        pp.app->add_option("-j,--jezyk", p.jezyk)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        // Taken as text, so that czytajklucz judges the number and a bad one gets this program's
        // own message.
        if (pp.zkluczem)
            pp.app->add_option("-k,--klucz", klucz)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        else {
            pp.app->add_flag("-t,--tabela", p.tabela);
            pp.app->add_option("-m,--metoda", metoda)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        }
        pp.app->add_option("pliki", p.pliki);
    }

    // CLI11 takes a vector of arguments from its back, so they are handed over reversed, in a copy
    // it may consume.
    std::vector<std::string> odwrotnie(argumenty.rbegin(), argumenty.rend());
    try {
        // ArgumentMismatch derives from ParseError, so its handler has to come first; other parse
        // errors keep CLI11's own words.
        app.parse(odwrotnie);
    } catch (const CLI::ArgumentMismatch &blad) {
        return "opcja " + nazwaopcji(blad.what()) + " wymaga wartosci";
    } catch (const CLI::ParseError &blad) {
        return blad.what();
    }
    // Answered before the checks below, so "szyfruj -h" shows the help even without -j and -k.
    // Help also wins over --version.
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
        const std::string nazwa = pp.nazwa;
        // What the command does not take falls through to the line's own.
        for (const CLI::App *czytajacy : {pp.app, &app})
            if (const auto reszta = nieprzeczytane(*czytajacy); !reszta.empty())
                return nazwa + ": " + nieoczekiwane(reszta, false);
        // Must return before the count calls below: CLI11 throws when asked to count an option the
        // command never registered.
        if (pp.rodzaj == rodzajpolecenia::JEZYKI)
            return {};
        p.majezyk = pp.app->count("-j") > 0;
        // Testing zkluczem first keeps count("-m") away from the commands that have no such
        // option.
        if (!pp.zkluczem && pp.app->count("-m") > 0) {
            // "ngramy" sets nothing: p.metoda keeps the value polecenie{} gave it.
            if (metoda == "punkty")
                p.metoda = metodaoceny::PUNKTY;
            else if (metoda != "ngramy")
                return nazwa + ": nieznana metoda: " + metoda + " (metody: ngramy, punkty)";
        }
        // Only the first fault is told: a bare "szyfruj" hears of -j, and of -k once -j is there.
        // For kryptoanaliza a missing -j is allowed and shows in majezyk.
        if (pp.zkluczem) {
            if (!p.majezyk)
                return nazwa + ": brak opcji -j JEZYK";
            if (pp.app->count("-k") == 0)
                return nazwa + ": brak opcji -k KLUCZ";
            if (!czytajklucz(klucz, p.klucz))
                return nazwa + ": klucz nie jest liczba calkowita 32-bitowa: " + klucz;
        }
        return {};
    }
    // No command was recognised, so a stray word is reported as an unknown command: "cezar foo"
    // names foo and lists the valid ones.
    if (const auto reszta = nieprzeczytane(app); !reszta.empty())
        return nieoczekiwane(reszta, true);
    // Without a command p.rodzaj stays as polecenie{} set it, while a folder given with -d is
    // already stored.
    return {};
}
