// The message catalogue chosen by the environment's locale, and printf into a
// text for the messages that take arguments.
#include "console/tlumaczenie.h"

#include <cstdarg>
#include <cstdio>

#ifdef CEZAR_NLS
#include "console/program.h"

#include <clocale>
#include <langinfo.h>
#include <locale.h>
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
