// The Windows console through ReadConsoleW and WriteConsoleW: its byte calls
// read and write in the console's code page, where typed Polish arrives as
// code page 852 (or, after chcp 65001, as zero bytes) and UTF-8 shows garbled.
#include "console/io/system.h"

#include "language/utf8.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include <io.h>
#include <windows.h>

namespace {

HANDLE uchwyt(int deskryptor)
{
    return reinterpret_cast<HANDLE>(_get_osfhandle(deskryptor));
}

bool wysoki(std::uint32_t jednostka)
{
    return jednostka >= 0xD800 && jednostka <= 0xDBFF;
}

bool niski(std::uint32_t jednostka)
{
    return jednostka >= 0xDC00 && jednostka <= 0xDFFF;
}

// Appends one read's UTF-16 units to `gotowe` as UTF-8. `zalegle` and `poczatekwiersza` carry over
// between calls, so a pair or a line may span two reads.
void przeloz(wpisanewkonsoli &wejscie, const wchar_t *znaki, std::size_t ile)
{
    std::wstring tekst = wejscie.zalegle;
    tekst.append(znaki, ile);
    wejscie.zalegle.clear();
    // A CR or a high surrogate at the end can't be judged until the next unit is known, so it is
    // held back and put in front of the next read.
    if (!tekst.empty() && (tekst.back() == L'\r' || wysoki(tekst.back()))) {
        wejscie.zalegle.assign(1, tekst.back());
        tekst.pop_back();
    }
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        std::uint32_t kod = tekst[i];
        // ^Z ends the input only as a line's first character; the rest of that read is then
        // dropped. Elsewhere in a line it passes through as an ordinary character.
        if (kod == 0x1A && wejscie.poczatekwiersza) {
            wejscie.koniec = true;
            return;
        }
        // Only a CR directly before LF is dropped; a lone CR is kept.
        if (kod == '\r' && i + 1 < tekst.size() && tekst[i + 1] == L'\n')
            continue;
        if (wysoki(kod) && i + 1 < tekst.size() && niski(tekst[i + 1])) {
            // For example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            kod = 0x10000 + ((kod - 0xD800) << 10) + (static_cast<std::uint32_t>(tekst[i + 1]) - 0xDC00);
            ++i;
        } else if (wysoki(kod) || niski(kod)) {
            // A surrogate without its partner is no character, so U+FFFD takes its place.
            kod = 0xFFFD;
        }
        wejscie.gotowe += zakodujznak(kod);
        wejscie.poczatekwiersza = kod == '\n';
    }
}

void dopiszutf16(std::wstring &tekst, std::uint32_t kod)
{
    if (kod < 0x10000) {
        tekst += static_cast<wchar_t>(kod);
        return;
    }
    // The reverse of the joining in `przeloz`: 0x1F600 leaves 0xF600, whose upper bits give D83D
    // and lower ten DE00.
    kod -= 0x10000;
    tekst += static_cast<wchar_t>(0xD800 + (kod >> 10));
    tekst += static_cast<wchar_t>(0xDC00 + (kod & 0x3FF));
}

// A text of one code page (cp1250, say) shows as it did before.
wchar_t bajtwstronie(unsigned char bajt)
{
    const char znak = static_cast<char>(bajt);
    wchar_t wynik = 0;
    if (MultiByteToWideChar(GetConsoleOutputCP(), 0, &znak, 1, &wynik, 1) != 1)
        return 0xFFFD;
    return wynik;
}

bool wypiszwide(HANDLE h, const std::wstring &tekst)
{
    // Old consoles refuse a single write of much more than 64 KiB.
    constexpr std::size_t KAWALEK = 8192;
    for (std::size_t od = 0; od < tekst.size();) {
        const auto ile = static_cast<DWORD>(std::min(KAWALEK, tekst.size() - od));
        DWORD zapisane = 0;
        if (!WriteConsoleW(h, tekst.data() + od, ile, &zapisane, nullptr) || zapisane == 0)
            return false;
        // The console may take fewer units than offered, so the next write starts after those it
        // took; a write of zero counts as failure, or the loop would never end.
        od += zapisane;
    }
    return true;
}

} // namespace

bool jestkonsola(int deskryptor)
{
    DWORD tryb = 0;
    const HANDLE h = uchwyt(deskryptor);
    return h != INVALID_HANDLE_VALUE && GetConsoleMode(h, &tryb) != 0;
}

long czytajkonsole(wpisanewkonsoli &wejscie, int deskryptor, char *blok, std::size_t n)
{
    // A read may leave `gotowe` empty, when its only unit was held back. Returning 0 then would
    // look like the end of input, so it reads again.
    while (wejscie.poz == wejscie.gotowe.size()) {
        if (wejscie.koniec)
            return 0;
        wejscie.gotowe.clear();
        wejscie.poz = 0;
        wchar_t znaki[4096];
        DWORD ile = 0;
        if (!ReadConsoleW(uchwyt(deskryptor), znaki, sizeof znaki / sizeof znaki[0], &ile, nullptr)) {
            // Console calls don't set errno, which callers expect along with -1.
            errno = EIO;
            return -1;
        }
        // Nothing read: the line was cut off by Ctrl+C or Ctrl+Break.
        if (ile == 0)
            wejscie.koniec = true;
        przeloz(wejscie, znaki, ile);
    }
    // What doesn't fit in n stays for the next call, which may therefore begin in the middle of a
    // character.
    const std::size_t ile = std::min(n, wejscie.gotowe.size() - wejscie.poz);
    std::memcpy(blok, wejscie.gotowe.data() + wejscie.poz, ile);
    wejscie.poz += ile;
    return static_cast<long>(ile);
}

bool piszkonsole(int deskryptor, std::string_view tekst, std::string &urwany)
{
    std::string bajty = urwany;
    bajty.append(tekst);
    urwany.clear();
    const auto *p = reinterpret_cast<const unsigned char *>(bajty.data());
    const std::size_t n = bajty.size();
    std::wstring szerokie;
    // UTF-16 never needs more units than UTF-8 has bytes: four bytes make two units at most.
    szerokie.reserve(n);
    for (std::size_t i = 0; i < n;) {
        std::uint32_t kod = 0;
        const int dlugosc = dekodujznak(p + i, n - i, kod);
        if (dlugosc > 0) {
            dopiszutf16(szerokie, kod);
            i += static_cast<std::size_t>(dlugosc);
        } else if (urwanyznak(p + i, n - i)) {
            urwany.assign(bajty, i, std::string::npos);
            break;
        } else {
            szerokie += bajtwstronie(p[i]);
            ++i;
        }
    }
    return wypiszwide(uchwyt(deskryptor), szerokie);
}

// For the end of output, when no more bytes can complete the character: those left are shown one
// by one through the code page.
void dokonczkonsole(int deskryptor, std::string &urwany)
{
    std::wstring tekst;
    for (const char bajt : urwany)
        tekst += bajtwstronie(static_cast<unsigned char>(bajt));
    urwany.clear();
    wypiszwide(uchwyt(deskryptor), tekst);
}
