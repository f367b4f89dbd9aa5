// The message catalogue chosen by the environment's locale, its entries
// checked against their originals, and printf into a text for the messages
// that take arguments.
#include "console/io/tlumaczenie.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#ifdef CEZAR_NLS
#include "console/io/program.h"

#include <clocale>
#include <langinfo.h>
#include <libintl.h>
#include <locale.h>
#endif

namespace {

// The arguments a printf format reads, by their place (at most NAJWIECEJ):
// each the kind of its conversion, its length modifier and its class
// (integers and characters, floating, strings, pointers). No memory is
// taken, as a message may be asked for when there is none left.
constexpr int NAJWIECEJ = 16;
struct argumentyformatu {
    int ile = 0;
    int rodzaj[NAJWIECEJ] = {};  // 0: none yet
};

// False for a format that mixes positional and ordinary conversions, leaves
// an argument out between two it reads, reads one in two ways or more than
// NAJWIECEJ, or writes through %n.
bool argumenty(const char *format, argumentyformatu &wynik)
{
    wynik = argumentyformatu{};
    int pozycyjne = -1; // unknown yet; then 1 or 0
    int nastepny = 0;
    auto wez = [&](const char *&p, int &miejsce) {
        // "N$" after a '%' or a '*', or the next argument in order.
        const char *q = p;
        int n = 0;
        while (*q >= '0' && *q <= '9' && n <= NAJWIECEJ)
            n = n * 10 + (*q++ - '0');
        const int tutaj = q != p && *q == '$' && n > 0 ? 1 : 0;
        if (pozycyjne >= 0 && pozycyjne != tutaj)
            return false;
        pozycyjne = tutaj;
        if (tutaj) {
            miejsce = n - 1;
            p = q + 1;
        } else {
            miejsce = nastepny++;
        }
        return miejsce < NAJWIECEJ;
    };
    auto zapisz = [&](int miejsce, int rodzaj) {
        if (wynik.rodzaj[miejsce] != 0 && wynik.rodzaj[miejsce] != rodzaj)
            return false;
        wynik.rodzaj[miejsce] = rodzaj;
        if (miejsce >= wynik.ile)
            wynik.ile = miejsce + 1;
        return true;
    };
    const int INT = 1;
    for (const char *p = format; *p != '\0'; ++p) {
        if (*p != '%')
            continue;
        ++p;
        if (*p == '%')
            continue;
        int miejsce = 0;
        if (!wez(p, miejsce))
            return false;
        while (*p != '\0' && std::strchr("-+ #0'I", *p) != nullptr)
            ++p;
        for (int czesc = 0; czesc < 2; ++czesc) {
            // The width, then the precision after a '.': digits or a '*'
            // that reads an int.
            if (czesc == 1) {
                if (*p != '.')
                    break;
                ++p;
            }
            if (*p == '*') {
                ++p;
                int gwiazdka = 0;
                if (!wez(p, gwiazdka) || !zapisz(gwiazdka, INT))
                    return false;
            }
            while (*p >= '0' && *p <= '9')
                ++p;
        }
        // The length modifier, as many of its letters as it has, times the
        // class: hh is not h, nor ll l.
        int dlugosc = 0;
        for (const char *litery = "hlLqjzt"; *p != '\0' && std::strchr(litery, *p) != nullptr; ++p)
            dlugosc = dlugosc * 8 + 1 + static_cast<int>(std::strchr(litery, *p) - litery);
        if (*p == '\0' || dlugosc > 64)
            return false;
        int klasa;
        if (std::strchr("diouxXc", *p) != nullptr)
            klasa = 1;
        else if (std::strchr("eEfFgGaA", *p) != nullptr)
            klasa = 2;
        else if (*p == 's')
            klasa = 3;
        else if (*p == 'p')
            klasa = 4;
        else
            return false; // %n among them
        if (!zapisz(miejsce, dlugosc * 8 + klasa))
            return false;
    }
    for (int i = 0; i < wynik.ile; ++i)
        if (wynik.rodzaj[i] == 0)
            return false;
    return true;
}

} // namespace

bool zgodneformaty(const char *oryginal, const char *tlumaczenie)
{
    argumentyformatu a, b;
    // A text that no printf could take is written as text (the help, with
    // its "P%)"): any translation of it is.
    if (!argumenty(oryginal, a))
        return true;
    if (!argumenty(tlumaczenie, b) || a.ile != b.ile)
        return false;
    for (int i = 0; i < a.ile; ++i)
        if (a.rodzaj[i] != b.rodzaj[i])
            return false;
    return true;
}

#ifdef CEZAR_NLS
namespace {

// Where the environment's character set is not UTF-8, the locale whose
// table gettext's conversion takes letters the set lacks through (ę as e,
// „ as ,,): the program's own LC_CTYPE stays C, which has none, and gives
// '?'. Set once, by ustawtlumaczenie, as the catalogue itself is.
locale_t transliteracja = static_cast<locale_t>(nullptr);

// Set once, by ustawtlumaczenie, from the locale and the catalogue found.
jezykinterfejsu interfejs = jezykinterfejsu::C;

// gettext's lookup in the locale of transliteracja, when there is one: the
// message is converted, and kept so, the first time it is looked up.
template <typename F>
const char *wyszukaj(F f)
{
    if (transliteracja == static_cast<locale_t>(nullptr))
        return f();
    const locale_t dotad = uselocale(transliteracja);
    const char *t = f();
    uselocale(dotad);
    return t;
}

// A locale that scripts set: C, POSIX, or C with a character set (C.UTF-8).
bool lokalskryptow(const char *lokal)
{
    return lokal == nullptr || std::strcmp(lokal, "C") == 0 || std::strcmp(lokal, "POSIX") == 0 ||
           std::strncmp(lokal, "C.", 2) == 0;
}

// The language the catalogue in use is in: the Language line of its header,
// which gettext gives for the empty message (named, not written as "" in
// the call, where xgettext would take it for a message); "" without a
// catalogue.
std::string jezykkatalogu()
{
    static const char *const pusty = "";
    const std::string naglowek = wyszukaj([] { return gettext(pusty); });
    const std::string pole = "Language: ";
    for (std::size_t poczatek = 0; poczatek < naglowek.size();) {
        std::size_t koniec = naglowek.find('\n', poczatek);
        if (koniec == std::string::npos)
            koniec = naglowek.size();
        if (naglowek.compare(poczatek, pole.size(), pole) == 0)
            return naglowek.substr(poczatek + pole.size(), koniec - poczatek - pole.size());
        poczatek = koniec + 1;
    }
    return {};
}

} // namespace

const char *tlumacz(const char *tekst)
{
    const char *t = wyszukaj([&] { return gettext(tekst); });
    return t == tekst || zgodneformaty(tekst, t) ? t : tekst;
}

const char *tlumaczn(const char *jeden, const char *wiele, unsigned long n)
{
    const char *t = wyszukaj([&] { return ngettext(jeden, wiele, n); });
    const char *oryginal = n == 1 ? jeden : wiele;
    return t == jeden || t == wiele || zgodneformaty(jeden, t) || zgodneformaty(wiele, t) ? t : oryginal;
}

jezykinterfejsu jezykkomunikatow()
{
    return interfejs;
}
#else
jezykinterfejsu jezykkomunikatow()
{
    return jezykinterfejsu::C;
}

// Built without catalogues: every message is its own text.
const char *tlumacz(const char *tekst)
{
    return tekst;
}

const char *tlumaczn(const char *jeden, const char *wiele, unsigned long n)
{
    return n == 1 ? jeden : wiele;
}
#endif

void ustawtlumaczenie()
{
#ifdef CEZAR_NLS
    // Only the messages follow the locale. The characters stay the C
    // locale's, as the key search reads letters with tolower (in a Turkish
    // locale 'I' would not become 'i'); gettext is told the environment's
    // encoding instead, so that it writes what the terminal shows.
    if (std::setlocale(LC_MESSAGES, "") == nullptr)
        return;
    if (const locale_t znaki = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr))) {
        const std::string zestaw = nl_langinfo_l(CODESET, znaki);
        bind_textdomain_codeset("cezar", zestaw.c_str());
        // A set without some letters of a catalogue gets them
        // transliterated by the environment's locale, whose table does it
        // for its set; the C locale, ASCII, has none, so C.UTF-8's (every
        // Latin letter with a mark to its base) serves there.
        // The messages' own category stays the program's.
        if (zestaw != "UTF-8")
            if (const locale_t program = duplocale(LC_GLOBAL_LOCALE)) {
                transliteracja = newlocale(LC_CTYPE_MASK, zestaw == "ANSI_X3.4-1968" ? "C.UTF-8" : "", program);
                if (transliteracja == static_cast<locale_t>(nullptr))
                    freelocale(program);
            }
        freelocale(znaki);
    }
    // The catalogues of the install this program belongs to, wherever it
    // was moved; a build tree holds its own at the same place.
    const std::string obok = katalogobokprogramu(CEZAR_TLUMACZENIA_OBOK_PROGRAMU);
    bindtextdomain("cezar", obok.empty() ? CEZAR_TLUMACZENIA : obok.c_str());
    textdomain("cezar");
    if (!lokalskryptow(std::setlocale(LC_MESSAGES, nullptr))) {
        const std::string jezyk = jezykkatalogu();
        const bool angielski = jezyk.compare(0, 2, "en") == 0 && (jezyk.size() == 2 || jezyk[2] == '_');
        interfejs = angielski ? jezykinterfejsu::ANGIELSKI : jezykinterfejsu::POLSKI;
    }
#endif
}

std::string sformatuj(const char *format, ...)
{
    std::va_list argumenty;
    va_start(argumenty, format);
    std::va_list kopia;
    va_copy(kopia, argumenty);
    const int dlugosc = std::vsnprintf(nullptr, 0, format, kopia);
    va_end(kopia);
    std::string wynik;
    if (dlugosc > 0) {
        wynik.resize(static_cast<std::size_t>(dlugosc));
        std::vsnprintf(&wynik[0], wynik.size() + 1, format, argumenty);
    }
    va_end(argumenty);
    return wynik;
}
