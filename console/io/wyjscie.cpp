// Console output through stdio's buffer, which the key search's table shares,
// so the two stay in order; it is flushed whenever the program waits for input.
#include "console/io/wyjscie.h"

#include "console/io/tlumaczenie.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>

void wypisz(stanwyjscia &w, std::string_view tekst)
{
    if (!w.wstrzymany) {
        zapiszbajty(w, tekst);
        return;
    }
    const std::size_t lf = tekst.rfind('\n');
    if (lf == std::string_view::npos) {
        w.zacheta.append(tekst);
        return;
    }
    zapiszbajty(w, w.zacheta);
    zapiszbajty(w, tekst.substr(0, lf + 1));
    w.zacheta.assign(tekst.substr(lf + 1));
}

void wypiszliczbe(stanwyjscia &w, std::int32_t liczba)
{
    char tekst[16];
    std::snprintf(tekst, sizeof tekst, "%" PRId32, liczba);
    wypisz(w, tekst);
}

void wstrzymujzachete(stanwyjscia &w)
{
    w.wstrzymany = true;
}

std::string wezzachete(stanwyjscia &w)
{
    std::string wynik;
    wynik.swap(w.zacheta);
    return wynik;
}

void wypiszzachete(stanwyjscia &w)
{
    zapiszbajty(w, wezzachete(w));
}

void zapiszbajty(stanwyjscia &w, std::string_view tekst)
{
    if (!w.awaria.empty())
        return;
    // A console is shown text, UTF-8 whatever its code page; it takes each
    // piece at once, past stdio's buffer.
    if (w.konsola) {
        if (!piszkonsole(1, tekst, w.urwany) && w.bladzapisu == 0)
            w.bladzapisu = EIO;
        return;
    }
    powiekszpelny(1, tekst.size(), w.powiekszony);
    if (!tekst.empty() && std::fwrite(tekst.data(), 1, tekst.size(), stdout) < tekst.size() &&
        w.bladzapisu == 0)
        w.bladzapisu = errno;
}

bool sprawdzwyjscie(stanwyjscia &w, niepowodzenie &blad)
{
    errno = 0;
    if (w.awaria.empty() && std::fflush(stdout) == 0 && !std::ferror(stdout) && w.bladzapisu == 0)
        return true;
    if (w.awaria.empty()) {
        const int powod = w.bladzapisu != 0 ? w.bladzapisu : errno;
        // TRANSLATORS: %s is why the write failed, as the system says it.
        w.awaria = sformatuj(_("blad zapisu na standardowe wyjscie: %s"),
                             powod != 0 ? std::strerror(powod) : _("nieznany"));
    }
    blad = {w.awaria, 1};
    return false;
}

void zakonczwyjscie(stanwyjscia &w)
{
    if (w.konsola)
        dokonczkonsole(1, w.urwany);
}
