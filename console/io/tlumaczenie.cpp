// The message catalogue chosen by the environment's locale, its entries
// checked against their originals, and printf into a text for the messages
// that take arguments.
#include "console/io/tlumaczenie.h"

#include "language/liczba.h"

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

// A format being read: whether its conversions are positional (-1 unknown
// yet, then 1 or 0), the next argument in order, and what it reads.
struct czytanieformatu {
    int pozycyjne = -1;
    int nastepny = 0;
    argumentyformatu wynik{};
};

// The argument a conversion or its '*' reads: "N$" at p, or the next one in
// order; false where the format mixes the two or reads past NAJWIECEJ.
bool wezmiejsce(czytanieformatu &c, const char *&p, int &miejsce)
{
    // Held past NAJWIECEJ, which no place may be.
    const char *q = p;
    const auto n = static_cast<int>(czytajcyfry(q, q + std::strlen(q), NAJWIECEJ + 1));
    const int tutaj = q != p && *q == '$' && n > 0 ? 1 : 0;
    if (c.pozycyjne >= 0 && c.pozycyjne != tutaj)
        return false;
    c.pozycyjne = tutaj;
    if (tutaj) {
        miejsce = n - 1;
        p = q + 1;
    } else {
        miejsce = c.nastepny++;
    }
    return miejsce < NAJWIECEJ;
}

bool zapisz(czytanieformatu &c, int miejsce, int rodzaj)
{
    if (c.wynik.rodzaj[miejsce] != 0 && c.wynik.rodzaj[miejsce] != rodzaj)
        return false;
    c.wynik.rodzaj[miejsce] = rodzaj;
    if (miejsce >= c.wynik.ile)
        c.wynik.ile = miejsce + 1;
    return true;
}

// The width, then the precision after a '.': digits or a '*' that reads an
// int.
bool pominszerokosc(czytanieformatu &c, const char *&p)
{
    const int INT = 1;
    for (int czesc = 0; czesc < 2; ++czesc) {
        if (czesc == 1) {
            if (*p != '.')
                break;
            ++p;
        }
        if (*p == '*') {
            ++p;
            int gwiazdka = 0;
            if (!wezmiejsce(c, p, gwiazdka) || !zapisz(c, gwiazdka, INT))
                return false;
        }
        while (*p >= '0' && *p <= '9')
            ++p;
    }
    return true;
}

// The kind of the conversion at p, its length modifier (as many of its
// letters as it has: hh is not h, nor ll l) times its class; 0 for one
// that writes (%n) or is none.
int rodzajkonwersji(const char *&p)
{
    int dlugosc = 0;
    for (const char *litery = "hlLqjzt"; *p != '\0' && std::strchr(litery, *p) != nullptr; ++p)
        dlugosc = dlugosc * 8 + 1 + static_cast<int>(std::strchr(litery, *p) - litery);
    if (*p == '\0' || dlugosc > 64)
        return 0;
    int klasa = 0;
    if (std::strchr("diouxXc", *p) != nullptr)
        klasa = 1;
    else if (std::strchr("eEfFgGaA", *p) != nullptr)
        klasa = 2;
    else if (*p == 's')
        klasa = 3;
    else if (*p == 'p')
        klasa = 4;
    return klasa == 0 ? 0 : dlugosc * 8 + klasa;
}

// False for a format that mixes positional and ordinary conversions, leaves
// an argument out between two it reads, reads one in two ways or more than
// NAJWIECEJ, or writes through %n.
bool argumenty(const char *format, argumentyformatu &wynik)
{
    czytanieformatu c;
    for (const char *p = format; *p != '\0'; ++p) {
        if (*p != '%')
            continue;
        ++p;
        if (*p == '%')
            continue;
        int miejsce = 0;
        if (!wezmiejsce(c, p, miejsce))
            return false;
        while (*p != '\0' && std::strchr("-+ #0'I", *p) != nullptr)
            ++p;
        if (!pominszerokosc(c, p))
            return false;
        const int rodzaj = rodzajkonwersji(p);
        if (rodzaj == 0 || !zapisz(c, miejsce, rodzaj))
            return false;
    }
    for (int i = 0; i < c.wynik.ile; ++i)
        if (c.wynik.rodzaj[i] == 0)
            return false;
    wynik = c.wynik;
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

// What the messages' lookup takes from the locale: where the environment's
// character set is not UTF-8, the locale whose table gettext's conversion
// takes letters the set lacks through (ę as e, „ as ,,): the program's own
// LC_CTYPE stays C, which has none, and gives '?'; and whom the messages
// speak to.
struct lokalkomunikatow {
    locale_t transliteracja = static_cast<locale_t>(nullptr);
    jezykinterfejsu interfejs = jezykinterfejsu::C;
};

lokalkomunikatow zbadajlokal();

// Read once, from the C library's locale and catalogue as ustawtlumaczenie
// set them (in a program that never calls it, the tests, the C locale it
// starts in), and never changed after: a function-local static const
// rather than a struct handed down, as every message of the console goes
// through tlumacz, called from everywhere with nothing but the message.
const lokalkomunikatow &lokal()
{
    static const lokalkomunikatow ustalony = zbadajlokal();
    return ustalony;
}

// gettext's lookup in the locale of transliteracja, when there is one: the
// message is converted, and kept so, the first time it is looked up.
template <typename F>
const char *wyszukaj(locale_t transliteracja, F f)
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
std::string jezykkatalogu(locale_t transliteracja)
{
    static const char *const pusty = "";
    const std::string naglowek = wyszukaj(transliteracja, [] { return gettext(pusty); });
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

// The transliteration for the character set ustawtlumaczenie told gettext
// (none before it): the environment's locale, whose table does it for its
// set; the C locale, ASCII, has none, so C.UTF-8's (every Latin letter with
// a mark to its base) serves there. The messages' own category stays the
// program's.
locale_t zbadajtransliteracje()
{
    const char *const zestaw = bind_textdomain_codeset("cezar", nullptr);
    if (zestaw == nullptr || std::strcmp(zestaw, "UTF-8") == 0)
        return static_cast<locale_t>(nullptr);
    const locale_t program = duplocale(LC_GLOBAL_LOCALE);
    if (program == static_cast<locale_t>(nullptr))
        return program;
    const bool ascii = std::strcmp(zestaw, "ANSI_X3.4-1968") == 0;
    const locale_t transliteracja = newlocale(LC_CTYPE_MASK, ascii ? "C.UTF-8" : "", program);
    if (transliteracja == static_cast<locale_t>(nullptr))
        freelocale(program);
    return transliteracja;
}

lokalkomunikatow zbadajlokal()
{
    lokalkomunikatow wynik;
    wynik.transliteracja = zbadajtransliteracje();
    if (!lokalskryptow(std::setlocale(LC_MESSAGES, nullptr))) {
        const std::string jezyk = jezykkatalogu(wynik.transliteracja);
        const bool angielski = jezyk.compare(0, 2, "en") == 0 && (jezyk.size() == 2 || jezyk[2] == '_');
        wynik.interfejs = angielski ? jezykinterfejsu::ANGIELSKI : jezykinterfejsu::POLSKI;
    }
    return wynik;
}

} // namespace

const char *tlumacz(const char *tekst)
{
    const char *t = wyszukaj(lokal().transliteracja, [&] { return gettext(tekst); });
    return t == tekst || zgodneformaty(tekst, t) ? t : tekst;
}

const char *tlumaczn(const char *jeden, const char *wiele, unsigned long n)
{
    const char *t = wyszukaj(lokal().transliteracja, [&] { return ngettext(jeden, wiele, n); });
    const char *oryginal = n == 1 ? jeden : wiele;
    return t == jeden || t == wiele || zgodneformaty(jeden, t) || zgodneformaty(wiele, t) ? t : oryginal;
}

jezykinterfejsu jezykkomunikatow()
{
    return lokal().interfejs;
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
        bind_textdomain_codeset("cezar", nl_langinfo_l(CODESET, znaki));
        freelocale(znaki);
    }
    // The catalogues of the install this program belongs to, wherever it
    // was moved; a build tree holds its own at the same place.
    const std::string obok = katalogobokprogramu(CEZAR_TLUMACZENIA_OBOK_PROGRAMU);
    bindtextdomain("cezar", obok.empty() ? CEZAR_TLUMACZENIA : obok.c_str());
    textdomain("cezar");
    // What the lookup takes from all this is read now, once.
    lokal();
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
