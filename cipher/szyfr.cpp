// Encryption and decryption through a table built from the alphabet once per call:
// 256 bytes for a single-byte alphabet, the image of each letter form for a
// UTF-8 one, so that a text costs one pass whatever the size of the alphabet.
#include "cipher/szyfr.h"

#include "cipher/duzestrony.h"
#include "cipher/przeklad.h"
#include "language/jezyk.h"

#include <cstring>

namespace {

// Keys of any size shift like their non-negative remainder modulo N, which
// keeps every index inside the alphabet.
int zredukuj(std::int32_t klucz, int n)
{
    return static_cast<int>(((std::int64_t{klucz} % n) + n) % n);
}

obrazjednostki obrazformy(bool utf8, std::uint32_t forma)
{
    obrazjednostki obraz{};
    if (utf8) {
        obraz.dlugosc = static_cast<std::uint8_t>(zakodujznak(forma, obraz.bajty));
    } else {
        obraz.bajty[0] = static_cast<char>(forma);
        obraz.dlugosc = 1;
    }
    return obraz;
}

// The shift when the 128 or 256 bytes of t move as the vector path moves
// them, else -1.
template <typename F>
int obrotliter(std::size_t ile, F t)
{
    const int k = t('a') - 'a';
    if (k < 0 || k >= 26)
        return -1;
    for (std::size_t b = 0; b < ile; ++b) {
        const int znak = static_cast<int>(b);
        const int male = znak | 0x20;
        const int cel = male >= 'a' && male <= 'z' ? znak - (male - 'a') + (male - 'a' + k) % 26 : znak;
        if (t(b) != cel)
            return -1;
    }
    return k;
}

// The first byte of an image of three bytes or more in the vector paths'
// tables: marks the unit for the plain loop.
constexpr unsigned DLUGI = 0xFF;

// The ASCII bytes' entries, a group of 16 for each high nibble where a
// byte's image differs from it.
void grupyascii(const przeklad &tablica, tabliceutf8wektor &w)
{
    for (unsigned g = 0; g < 8; ++g) {
        unsigned char lo[16], hi[16];
        bool cos = false;
        for (unsigned j = 0; j < 16; ++j) {
            const unsigned b = g << 4 | j;
            const obrazjednostki &o = tablica.ascii[b];
            const unsigned pierwszy = o.dlugosc > 2 ? DLUGI : static_cast<unsigned char>(o.bajty[0]);
            lo[j] = static_cast<unsigned char>(pierwszy ^ b);
            hi[j] = o.dlugosc == 2 ? static_cast<unsigned char>(o.bajty[1]) : 0;
            cos = cos || lo[j] != 0 || hi[j] != 0;
        }
        std::memcpy(w.calyasciilo + (g << 4), lo, 16);
        std::memcpy(w.calyasciihi + (g << 4), hi, 16);
        if (!cos)
            continue;
        std::memcpy(w.asciilo[w.ilegrup], lo, 16);
        std::memcpy(w.asciihi[w.ilegrup], hi, 16);
        w.grupy[w.ilegrup++] = static_cast<unsigned char>(g << 4);
    }
}

// The vector paths' tables of a single-byte shift (wektor.h): each group of
// sixteen bytes where one moves, how each byte's image differs from it; the
// ASCII groups first.
void tablicebajtow(przeklad &tablica)
{
    tablicebajtowwektor &w = tablica.wektorbajtow;
    w = {};
    for (unsigned g = 0; g < 16; ++g) {
        unsigned char roznice[16];
        bool cos = false;
        for (unsigned j = 0; j < 16; ++j) {
            const unsigned b = g << 4 | j;
            roznice[j] = static_cast<unsigned char>(tablica.bajty[b] ^ b);
            cos = cos || roznice[j] != 0;
        }
        if (!cos)
            continue;
        std::memcpy(w.roznice[w.ilegrup], roznice, 16);
        w.grupy[w.ilegrup++] = static_cast<unsigned char>(g << 4);
        if (g < 8)
            w.ileascii = w.ilegrup;
    }
}

// The vector paths' tables of a UTF-8 shift (wektor.h): an entry holds
// how its image differs from the unit itself, so a unit that nothing moves
// finds 0 in every table and a group or pair of zeros is left out.
void tablicewektora(przeklad &tablica)
{
    tabliceutf8wektor &w = tablica.wektor;
    w = {};
    grupyascii(tablica, w);
    std::memset(w.wiodace, 0xFF, sizeof w.wiodace);
    unsigned stron = 0;
    for (unsigned wiodacy = 0xC2; wiodacy < 0xE0; ++wiodacy) {
        bool nowa = true;
        for (unsigned szesnastka = 0; szesnastka < 4; ++szesnastka) {
            unsigned char lo[16], hi[16];
            bool cos = false;
            for (unsigned j = 0; j < 16; ++j) {
                const unsigned dalszy = 0x80 | szesnastka << 4 | j;
                const unsigned kod = (wiodacy & 0x1F) << 6 | (dalszy & 0x3F);
                const std::int16_t f = tablica.dwubajtowe[kod - 0x80];
                lo[j] = hi[j] = 0;
                if (f < 0)
                    continue;
                const obrazjednostki &o = tablica.obrazy[static_cast<std::size_t>(f)];
                const unsigned pierwszy = o.dlugosc > 2 ? DLUGI : static_cast<unsigned char>(o.bajty[0]);
                lo[j] = static_cast<unsigned char>(pierwszy ^ wiodacy);
                hi[j] = static_cast<unsigned char>((o.dlugosc == 2 ? static_cast<unsigned char>(o.bajty[1]) : 0) ^
                                                   dalszy);
                cos = cos || lo[j] != 0 || hi[j] != 0;
            }
            if (!cos)
                continue;
            // A lead of its own page, whose low nibble no other lead with
            // letters shares; three pages at most.
            if (nowa) {
                if (stron == 3 || w.wiodace[wiodacy & 0xF] != 0xFF)
                    return;
                w.wiodace[wiodacy & 0xF] = static_cast<unsigned char>(wiodacy);
                w.strony[wiodacy & 0xF] = static_cast<unsigned char>(stron << 6);
                ++stron;
                nowa = false;
            }
            std::memcpy(w.calestronylo[stron - 1] + szesnastka * 16, lo, 16);
            std::memcpy(w.calestronyhi[stron - 1] + szesnastka * 16, hi, 16);
            std::memcpy(w.parylo[w.ilepar], lo, 16);
            std::memcpy(w.paryhi[w.ilepar], hi, 16);
            w.pary[w.ilepar++] = static_cast<unsigned char>(((stron - 1) * 4 + szesnastka) << 4);
        }
    }
    w.jest = true;
}

// The tables of a UTF-8 alphabet's shift: each form's image, each ASCII
// byte's, the steps of the bytes whose image is one byte, the forms of two
// bytes by code point, and every image as the loop stores it.
template <typename F>
void tabliceutf8(przeklad &tablica, const std::vector<std::uint32_t> &cel, F bajtbezformy)
{
    const std::size_t ileform = tablica.zbior.formy.size();
    for (std::size_t f = 0; f < ileform; ++f)
        tablica.obrazy.push_back(obrazformy(true, cel[f]));
    for (std::uint32_t b = 0; b < 128; ++b) {
        const int f = tablica.zbior.bajty[b];
        tablica.ascii[b] =
            f < 0 ? obrazformy(true, bajtbezformy(b)) : tablica.obrazy[static_cast<std::size_t>(f)];
    }
    tablica.krok.fill(0x100);
    for (std::size_t b = 0; b < 128; ++b)
        if (tablica.ascii[b].dlugosc == 1)
            tablica.krok[b] = static_cast<unsigned char>(tablica.ascii[b].bajty[0]);
    tablica.dwubajtowe.assign(0x800 - 0x80, -1);
    for (std::size_t f = 0; f < ileform; ++f) {
        const std::uint32_t forma = tablica.zbior.formy[f];
        char bajty[4];
        const std::size_t dlugosc = zakodujznak(forma, bajty);
        if (forma >= 0x80 && forma < 0x800)
            tablica.dwubajtowe[forma - 0x80] = static_cast<std::int16_t>(f);
        const std::size_t wzrost = (tablica.obrazy[f].dlugosc + dlugosc - 1) / dlugosc;
        if (wzrost > tablica.wzrost)
            tablica.wzrost = wzrost;
    }
    auto slowo = [](const obrazjednostki &o) {
        std::uint32_t bajty;
        std::memcpy(&bajty, o.bajty, 4);
        return std::uint64_t{bajty} | std::uint64_t{o.dlugosc} << 32;
    };
    tablica.pary.assign(256 + 2048, 0);
    for (std::size_t b = 0; b < 128; ++b)
        tablica.pary[b] = slowo(tablica.ascii[b]);
    for (std::uint32_t kod = 0x80; kod < 0x800; ++kod) {
        const int f = tablica.dwubajtowe[kod - 0x80];
        tablica.pary[256 + kod] =
            slowo(f < 0 ? obrazformy(true, kod) : tablica.obrazy[static_cast<std::size_t>(f)]);
    }
    tablicewektora(tablica);
}

} // namespace

std::vector<std::uint32_t> obrazyform(const alfabet &a, const zbiorliter &zbior, std::int32_t klucz,
                                      bool wstecz)
{
    const int n = a.ile;
    // Each form's image under a shift by `przesuniecie` positions forward. A
    // form found in male is shifted from its first index there, whatever duze
    // holds; a form only in duze from its first index in decryption, from its
    // last in encryption. Writing the winning index last makes it the one
    // that stays.
    std::vector<std::uint32_t> cel(zbior.formy);
    if (n <= 0)
        return cel;
    const int k = zredukuj(klucz, n);
    const int przesuniecie = wstecz ? (n - k) % n : k;
    auto ustawobraz = [&](const std::uint32_t *kolumna, int j) {
        cel[static_cast<std::size_t>(numerformy(zbior, kolumna[j]))] = kolumna[(j + przesuniecie) % n];
    };
    if (wstecz)
        for (int j = n - 1; j >= 0; --j)
            ustawobraz(a.duze, j);
    else
        for (int j = 0; j < n; ++j)
            ustawobraz(a.duze, j);
    for (int j = n - 1; j >= 0; --j)
        ustawobraz(a.male, j);
    return cel;
}

przeklad zbudujprzeklad(const alfabet &a, std::int32_t klucz, bool wstecz, std::int32_t cyfry)
{
    przeklad tablica;
    tablica.zbior = zbierzlitery(a);
    const std::size_t ileform = tablica.zbior.formy.size();
    const std::vector<std::uint32_t> cel = obrazyform(a, tablica.zbior, klucz, wstecz);
    // A digit that is no letter of the ring, in its own ring of ten.
    const int przesunieciecyfr = wstecz ? (10 - zredukuj(cyfry, 10)) % 10 : zredukuj(cyfry, 10);
    auto bajtbezformy = [&](std::uint32_t b) {
        if (przesunieciecyfr == 0 || b < '0' || b > '9')
            return b;
        return '0' + (b - '0' + static_cast<std::uint32_t>(przesunieciecyfr)) % 10;
    };

    for (int b = 0; b < 256; ++b)
        tablica.bajty[static_cast<std::size_t>(b)] = static_cast<unsigned char>(bajtbezformy(static_cast<std::uint32_t>(b)));
    if (!a.utf8) {
        for (std::size_t f = 0; f < ileform; ++f)
            tablica.bajty[tablica.zbior.formy[f]] = static_cast<unsigned char>(cel[f]);
    } else {
        tabliceutf8(tablica, cel, bajtbezformy);
    }
    if (a.utf8)
        tablica.obrot = obrotliter(128, [&](std::size_t b) {
            const obrazjednostki &o = tablica.ascii[b];
            return o.dlugosc == 1 ? static_cast<unsigned char>(o.bajty[0]) : -1;
        });
    else
        tablica.obrot = obrotliter(256, [&](std::size_t b) { return tablica.bajty[b]; });
    if (!a.utf8)
        tablicebajtow(tablica);
    return tablica;
}

namespace {

std::string przelozcalosc(const alfabet &a, std::string tekst, std::int32_t klucz, bool wstecz)
{
    if (a.ile <= 0)
        return tekst;
    const przeklad tablica = zbudujprzeklad(a, klucz, wstecz);
    if (!a.utf8) {
        // The text's own bytes are replaced where they lie.
        przelozwmiejscu(tablica, &tekst[0], tekst.size());
        return tekst;
    }
    std::string wynik;
    wynik.reserve(tekst.size() + tekst.size() / 2 + 16);
    radzduzestrony(wynik.data(), wynik.capacity());
    przeloz(tablica, tekst.data(), tekst.size(), true, wynik);
    return wynik;
}

} // namespace

std::string szyfrujtekst(const alfabet &a, std::string tekst, std::int32_t klucz)
{
    return przelozcalosc(a, std::move(tekst), klucz, false);
}

std::string odszyfrujtekst(const alfabet &a, std::string tekst, std::int32_t klucz)
{
    return przelozcalosc(a, std::move(tekst), klucz, true);
}

std::string szyfruj(std::string tekst, std::int32_t klucz)
{
    return szyfrujtekst(jezyk, std::move(tekst), klucz);
}

std::string odszyfruj(std::string tekst, std::int32_t klucz)
{
    return odszyfrujtekst(jezyk, std::move(tekst), klucz);
}
