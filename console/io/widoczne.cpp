// Escaping names for messages.
#include "console/io/widoczne.h"

#include "language/utf8.h"

#include <cstdint>
#include <cstdio>

// Walks the name one decoded character at a time, copying those outside the control ranges whole
// and spelling the rest out in ASCII; a byte that decodes to nothing still advances the walk by
// one.
std::string widocznanazwa(const std::string &nazwa)
{
    const auto *p = reinterpret_cast<const unsigned char *>(nazwa.data());
    const std::size_t n = nazwa.size();
    std::string wynik;
    wynik.reserve(n);
    for (std::size_t i = 0; i < n;) {
        std::uint32_t kod = 0;
        const int dlugosc = dekodujznak(p + i, n - i, kod);
        // C1 controls take two bytes in UTF-8: U+0085 is C2 85 and comes out as \xC2\x85.
        const bool sterujacy = dlugosc == 0 || kod < 0x20 || (kod >= 0x7F && kod < 0xA0);
        if (!sterujacy) {
            wynik.append(nazwa, i, static_cast<std::size_t>(dlugosc));
            i += static_cast<std::size_t>(dlugosc);
            continue;
        }
        // A control character is escaped as one unit, a stray byte alone.
        const std::size_t ile = dlugosc == 0 ? 1 : static_cast<std::size_t>(dlugosc);
        if (kod == '\t' && dlugosc == 1)
            wynik += "\\t";
        else if (kod == '\n' && dlugosc == 1)
            wynik += "\\n";
        else if (kod == '\r' && dlugosc == 1)
            wynik += "\\r";
        else
            for (std::size_t j = 0; j < ile; ++j) {
                // Room for the backslash, x, two digits and the terminating null; p being unsigned
                // keeps bytes from 0x80 up to two digits.
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02X", p[i + j]);
                wynik += hex;
            }
        i += ile;
    }
    return wynik;
}
