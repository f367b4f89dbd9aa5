// Messages in the user's language: the catalogue of gettext, each entry
// used only when it takes the arguments its original takes, and the
// formatting of a translated message with its arguments.
#pragma once

#include <string>

#if defined(__GNUC__)
#define CEZAR_FORMAT_ARG(n) __attribute__((format_arg(n)))
#else
#define CEZAR_FORMAT_ARG(n)
#endif

// The translation of a message, or the message itself: where a catalogue
// gives none, and where its entry's printf conversions (kinds, in the order
// of the arguments) differ from the message's, so that a wrong catalogue
// cannot make printf read what it was not given.
const char *tlumacz(const char *tekst) CEZAR_FORMAT_ARG(1);

// The same for a message with plural forms, of which n chooses (the first
// for 1 without a catalogue); an entry is used when its conversions are
// those of either form.
const char *tlumaczn(const char *jeden, const char *wiele, unsigned long n) CEZAR_FORMAT_ARG(1) CEZAR_FORMAT_ARG(2);

#define _(tekst) tlumacz(tekst)
// A message marked for the catalogue where it stands (a table), translated
// where it is used.
#define N_(tekst) tekst

// Whether a translation takes the same arguments as its original: the
// same conversions, by argument, positional ones (%2$s) read as such; none
// that writes (%n). An original that is no printf format is text, written
// as text, and any translation of it is used.
bool zgodneformaty(const char *oryginal, const char *tlumaczenie);

// The locale of the environment for messages and characters, and the
// catalogues of the install the program runs from: share/locale beside its
// bin/, the build's own in a build tree. Numbers stay in the C locale's form.
// Called once, before any message: what the messages take from the locale
// is read then, and stays.
void ustawtlumaczenie();

// Whom the messages speak to, as ustawtlumaczenie found it: C where the
// messages' locale is C or POSIX (a script's, whose output stays as it has
// always been) or the program has no catalogues; else the language of the
// catalogue in use, by its header's Language (English for en), or the
// originals' Polish where there is none. In a program that never calls
// ustawtlumaczenie, C.
enum class jezykinterfejsu { C, POLSKI, ANGIELSKI };
jezykinterfejsu jezykkomunikatow();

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
