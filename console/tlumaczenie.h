// Messages in the user's language: the catalogue of gettext, and the
// formatting of a translated message with its arguments.
#pragma once

#include <string>

#ifdef CEZAR_NLS
#include <libintl.h>
#define _(tekst) gettext(tekst)
#else
// Built without catalogues: every message is its own text. Where libintl.h
// is there all the same (glibc's, which the C++ library's headers include),
// its ngettext serves, with no catalogue chosen; elsewhere (MinGW) the
// plural follows the same rule.
#define _(tekst) (tekst)
#if __has_include(<libintl.h>)
#include <libintl.h>
#else
inline const char *ngettext(const char *jeden, const char *wiele, unsigned long n)
{
    return n == 1 ? jeden : wiele;
}
#endif
#endif
// A message marked for the catalogue where it stands (a table), translated
// where it is used.
#define N_(tekst) tekst

// The locale of the environment for messages and characters, and the
// catalogues of the install the program runs from: share/locale beside its
// bin/, the build's own in a build tree. Numbers stay in the C locale's form.
void ustawtlumaczenie();

#if defined(__MINGW32__)
#define CEZAR_FORMAT_PRINTF(n, m) __attribute__((format(__MINGW_PRINTF_FORMAT, n, m)))
#elif defined(__GNUC__)
#define CEZAR_FORMAT_PRINTF(n, m) __attribute__((format(printf, n, m)))
#else
#define CEZAR_FORMAT_PRINTF(n, m)
#endif

// printf into a text, for a message with arguments: its translation may put
// them in another order (%2$s before %1$s).
std::string sformatuj(const char *format, ...) CEZAR_FORMAT_PRINTF(1, 2);
