// Console output through stdio's buffer, which the key search's table shares,
// so the two stay in order; it is flushed whenever the program waits for input.
#include "console/wyjscie.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::string wiersz;

void zapamietaj(std::string_view tekst)
{
    const std::size_t lf = tekst.rfind('\n');
    if (lf == std::string_view::npos && wiersz.size() < 4096)
        wiersz.append(tekst);
    else if (lf == std::string_view::npos)
        wiersz.clear();
    else
        wiersz.assign(tekst.substr(lf + 1));
}

} // namespace

void wypisz(std::string_view tekst)
{
    std::fwrite(tekst.data(), 1, tekst.size(), stdout);
    // Only a prompt's last line is kept; a long text on it is not.
    if (tekst.size() < 4096)
        zapamietaj(tekst);
    else
        wiersz.clear();
}

void wypiszliczbe(std::int32_t liczba)
{
    char tekst[16];
    std::snprintf(tekst, sizeof tekst, "%" PRId32, liczba);
    wypisz(tekst);
}

std::string ostatniwiersz()
{
    return wiersz;
}

void sprawdzwyjscie()
{
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return;
    const int blad = errno;
    std::fprintf(stderr, "cezar: blad zapisu na standardowe wyjscie: %s\n",
                 blad != 0 ? std::strerror(blad) : "nieznany");
    std::exit(1);
}
