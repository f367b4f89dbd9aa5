// Console output through stdio's buffer, which the key search's table shares,
// so the two stay in order; it is flushed whenever the program waits for input.
#include "console/io/wyjscie.h"

#include "console/io/konsola.h"
#include "console/io/tlumaczenie.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// In a terminal the line editor shows the prompt itself, so that it can
// redraw it: the text after the last line end waits here until then.
bool wstrzymany = false;
std::string zacheta;

// The cause of the first write that failed: stdio keeps only that one failed,
// and errno is gone by the time the failure is reported.
int bladzapisu = 0;

#ifdef _WIN32
bool nakonsole()
{
    static const bool konsola = jestkonsola(1);
    return konsola;
}
#endif

} // namespace

void wypisz(std::string_view tekst)
{
    if (!wstrzymany) {
        zapiszbajty(tekst);
        return;
    }
    const std::size_t lf = tekst.rfind('\n');
    if (lf == std::string_view::npos) {
        zacheta.append(tekst);
        return;
    }
    zapiszbajty(zacheta);
    zapiszbajty(tekst.substr(0, lf + 1));
    zacheta.assign(tekst.substr(lf + 1));
}

void wypiszliczbe(std::int32_t liczba)
{
    char tekst[16];
    std::snprintf(tekst, sizeof tekst, "%" PRId32, liczba);
    wypisz(tekst);
}

void wstrzymujzachete()
{
    wstrzymany = true;
}

std::string wezzachete()
{
    std::string wynik;
    wynik.swap(zacheta);
    return wynik;
}

void wypiszzachete()
{
    zapiszbajty(wezzachete());
}

void zapiszbajty(std::string_view tekst)
{
#ifdef _WIN32
    // A console is shown text, UTF-8 whatever its code page; it takes each
    // piece at once, past stdio's buffer.
    if (nakonsole()) {
        if (!piszkonsole(1, tekst) && bladzapisu == 0)
            bladzapisu = EIO;
        return;
    }
#endif
    if (!tekst.empty() && std::fwrite(tekst.data(), 1, tekst.size(), stdout) < tekst.size() &&
        bladzapisu == 0)
        bladzapisu = errno;
}

void sprawdzwyjscie()
{
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout) && bladzapisu == 0)
        return;
    const int blad = bladzapisu != 0 ? bladzapisu : errno;
    // TRANSLATORS: %s is why the write failed, as the system says it.
    const std::string opis = sformatuj(_("blad zapisu na standardowe wyjscie: %s"),
                                       blad != 0 ? std::strerror(blad) : _("nieznany"));
    std::fprintf(stderr, "cezar: %s\n", opis.c_str());
    std::exit(1);
}
