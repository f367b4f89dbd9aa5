// The list of every candidate, its columns aligned.
#include "console/commands/kandydaci.h"

#include "cipher/przeklad.h"
#include "console/languages/nazwyjezykow.h"
#include "console/io/strumienie.h"
#include "console/io/system.h"
#include "console/io/widoczne.h"
#include "language/utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {

constexpr std::size_t SZEROKOSC = 60;
// Below this the text would say nothing; a narrow terminal wraps instead.
constexpr std::size_t NAJWEZSZY = 20;

// Characters, not bytes: a name or a text is mostly read in UTF-8.
std::size_t szerokosc(const std::string &tekst)
{
    std::size_t ile = 0;
    for (const char c : tekst)
        ile += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return ile;
}

// The text as one line of at most `miejsce` characters.
std::string wjednejlinii(const std::string &tekst, std::size_t miejsce)
{
    const auto *p = reinterpret_cast<const unsigned char *>(tekst.data());
    std::string wynik;
    std::size_t zajete = 0;
    for (std::size_t i = 0; i < tekst.size();) {
        std::uint32_t kod = 0;
        const int dlugosc = dekodujznak(p + i, tekst.size() - i, kod);
        const std::size_t ile = dlugosc == 0 ? 1 : static_cast<std::size_t>(dlugosc);
        const bool odstep = dlugosc == 1 && (kod == '\n' || kod == '\r' || kod == '\t');
        const std::string kawalek = odstep ? std::string(" ") : widocznanazwa(tekst.substr(i, ile));
        const std::size_t w = szerokosc(kawalek);
        if (zajete + w > miejsce)
            break;
        wynik += kawalek;
        zajete += w;
        i += ile;
    }
    // A line break at the end is no part of what is read on the line.
    while (!wynik.empty() && wynik.back() == ' ')
        wynik.pop_back();
    return wynik;
}

} // namespace

bool wypiszodszyfrowania(stanwyjscia &wy, const std::vector<jezykdolamania> &jezyki,
                         const std::vector<odszyfrowanie> &lista, const std::string &probka, niepowodzenie &blad)
{
    // P%  text
    const std::size_t przed = 6 + 2;
    const std::size_t okno = szerokoscterminala(1);
    const std::size_t miejsce =
        okno == 0 ? SZEROKOSC : std::max(NAJWEZSZY, okno > przed + 1 ? okno - przed - 1 : 0);
    const std::size_t wiersz2 = okno == 0 ? SZEROKOSC + przed : std::max(NAJWEZSZY, okno > 1 ? okno - 1 : 0);
    // Enough bytes for the widest characters; a character cut at their end
    // is left out by przeloz.
    const std::string poczatek = probka.substr(0, 4 * miejsce + 4);
    std::string wiersz, tekst;
    for (const odszyfrowanie &o : lista) {
        const odczytklucza &pierwszy = o.odczyty.front();
        tekst.clear();
        przeloz(zbudujprzeklad(jezyki[pierwszy.jezyk].litery, pierwszy.klucz, true, pierwszy.cyfry), poczatek.data(),
                poczatek.size(), poczatek.size() == probka.size(), tekst);
        char pewnosc[16] = "     -";
        if (o.mapewnosc)
            std::snprintf(pewnosc, sizeof pewnosc, "%5.1f%%", o.pewnosc);
        wiersz = std::string(pewnosc) + "  " + wjednejlinii(tekst, miejsce) + "\n";
        // The readings, as many as fit the line, and how many more.
        std::string odczyty(przed, ' ');
        for (std::size_t r = 0; r < o.odczyty.size(); ++r) {
            const odczytklucza &c = o.odczyty[r];
            const std::string jeden = (r == 0 ? "" : ", ") + std::to_string(c.klucz) +
                                      (c.cyfry != 0 ? "+" + std::to_string(c.cyfry) : "") + " " +
                                      widocznanazwa(nazwaodczytu(jezyki[c.jezyk]));
            const std::string dalej = " (+" + std::to_string(o.odczyty.size() - r) + ")";
            if (r > 0 && szerokosc(odczyty) + szerokosc(jeden) + (r + 1 < o.odczyty.size() ? 8 : 0) > wiersz2) {
                odczyty += dalej;
                break;
            }
            odczyty += jeden;
        }
        wiersz += odczyty + "\n";
        if (!zapiszwynik(wy, wiersz, blad))
            return false;
    }
    return true;
}
