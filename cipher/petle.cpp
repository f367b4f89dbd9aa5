// The loops that apply a shift's table to a text: 16 bytes at a time in SSE2
// registers for the 26 ASCII letters, eight bytes a word through a table for
// any single-byte alphabet, and in UTF-8 runs of one-byte images at that
// speed, each other unit on its own.
#include "cipher/przeklad.h"

#include "cipher/wektor.h"
#include "language/procesor.h"
#include "language/utf8sse2.h"

#include <algorithm>
#include <cstring>
#include <memory>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Sixteen bytes through the table a step, loaded as two words before any
// is stored, so do_ may be z itself, and stored two at a time, which halves
// the stores that bound a byte loop. The table is the caller's local copy,
// which no store through do_ can reach, so the compiler keeps its loads in
// flight instead of waiting on each store.
void przeztablice(const unsigned char (&t)[256], const unsigned char *z, unsigned char *do_,
                  std::size_t n)
{
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        std::uint64_t a, b;
        std::memcpy(&a, z + i, 8);
        std::memcpy(&b, z + i + 8, 8);
        for (unsigned j = 0; j < 64; j += 16) {
            const auto x = static_cast<std::uint16_t>(t[a >> j & 0xff] | t[a >> (j + 8) & 0xff] << 8);
            const auto y = static_cast<std::uint16_t>(t[b >> j & 0xff] | t[b >> (j + 8) & 0xff] << 8);
            std::memcpy(do_ + i + j / 8, &x, 2);
            std::memcpy(do_ + i + 8 + j / 8, &y, 2);
        }
    }
    for (; i < n; ++i)
        do_[i] = t[z[i]];
}

#ifdef __SSE2__
// The shift by k of the letters among 16 bytes: a byte with bit 5 set is
// in a-z exactly when it is a letter of either case, and it passes the end
// of its case's range exactly when it is above 'z' - k.
struct obrotsse {
    __m128i k, minus26, przeda, zaz, bit5, koniecprzed;
    explicit obrotsse(int klucz)
        : k(_mm_set1_epi8(static_cast<char>(klucz))), minus26(_mm_set1_epi8(-26)),
          przeda(_mm_set1_epi8('a' - 1)), zaz(_mm_set1_epi8('z' + 1)), bit5(_mm_set1_epi8(0x20)),
          koniecprzed(_mm_set1_epi8(static_cast<char>('z' - klucz)))
    {
    }
    __m128i operator()(__m128i x) const
    {
        // Bytes of 0x80 and above are negative to the signed compares, so
        // no letters.
        const __m128i f = _mm_or_si128(x, bit5);
        const __m128i litera = _mm_and_si128(_mm_cmpgt_epi8(f, przeda), _mm_cmplt_epi8(f, zaz));
        const __m128i zawin = _mm_and_si128(_mm_cmpgt_epi8(f, koniecprzed), minus26);
        return _mm_add_epi8(x, _mm_and_si128(litera, _mm_add_epi8(k, zawin)));
    }
};

// The whole 16-byte steps of n; the rest is left to the table.
std::size_t obroc(int klucz, const unsigned char *z, unsigned char *do_, std::size_t n)
{
    const obrotsse obrot(klucz);
    std::size_t i = 0;
    for (; i + 32 <= n; i += 32) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(z + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(z + i + 16));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(do_ + i), obrot(a));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(do_ + i + 16), obrot(b));
    }
    for (; i + 16 <= n; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(z + i));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(do_ + i), obrot(a));
    }
    return i;
}
#endif

void przelozbajty(sciezkautf8 sciezka, const przeklad &tablica, const unsigned char *z, unsigned char *do_,
                  std::size_t n)
{
    std::size_t i = 0;
#ifdef __SSE2__
    if (tablica.obrot >= 0)
        i = obroc(tablica.obrot, z, do_, n);
#endif
#ifdef CEZAR_WEKTOR_UTF8
    // A single-byte alphabet has no AVX-512 body: the AVX2 one serves.
    if (tablica.obrot < 0 && (sciezka == sciezkautf8::avx2 || sciezka == sciezkautf8::avx512))
        i = przelozbajtyavx2(tablica.wektorbajtow, z, do_, n);
    else if (tablica.obrot < 0 && sciezka == sciezkautf8::ssse3)
        i = przelozbajtyssse3(tablica.wektorbajtow, z, do_, n);
#endif
    (void)sciezka;
    unsigned char t[256];
    std::memcpy(t, tablica.bajty.data(), sizeof t);
    przeztablice(t, z + i, do_ + i, n - i);
}

void dopisz(char *do_, std::size_t &poz, const obrazjednostki &o)
{
    std::memcpy(do_ + poz, o.bajty, 4);
    poz += o.dlugosc;
}

} // namespace

void przelozwmiejscu(const przeklad &tablica, char *tekst, std::size_t n)
{
    auto *p = reinterpret_cast<unsigned char *>(tekst);
    przelozbajty(najlepszasciezka(), tablica, p, p, n);
}

namespace {

// A UTF-8 text being written through a table: where the next unit is read
// and its image written, and local copies of the table's images, which no
// store through do_ can reach, so that the compiler keeps their loads in
// flight instead of waiting on each store.
struct przekladutf8 {
    const przeklad &tablica;
    const unsigned char *p;
    std::size_t n;
    char *do_;
    std::size_t i = 0, poz = 0;
#ifdef __SSE2__
    obrotsse obrot;
    std::uint64_t pary[256 + 2048];
#else
    std::uint16_t krok[256];
#endif

    przekladutf8(const przeklad &t, const unsigned char *tekst, std::size_t dlugosc, char *cel)
        : tablica(t), p(tekst), n(dlugosc), do_(cel)
#ifdef __SSE2__
          ,
          obrot(t.obrot < 0 ? 0 : t.obrot)
#endif
    {
#ifdef __SSE2__
        std::memcpy(pary, t.pary.data(), sizeof pary);
#else
        std::memcpy(krok, t.krok.data(), sizeof krok);
#endif
    }
};

#ifdef __SSE2__
// Sixteen bytes of ASCII at a time through the vector shift, while they are.
// (Each loop keeps its places in locals: a store through do_ could change
// any member of s, as far as the compiler knows.)
void obrocascii(przekladutf8 &s)
{
    std::size_t i = s.i, poz = s.poz;
    for (; i + 16 <= s.n; i += 16, poz += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s.p + i));
        if (_mm_movemask_epi8(a) != 0)
            break;
        _mm_storeu_si128(reinterpret_cast<__m128i *>(s.do_ + poz), s.obrot(a));
    }
    s.i = i;
    s.poz = poz;
}

// Two images to one store, the second shifted past the first (its count
// above its bytes goes past what is kept): a byte loop is bound by its
// stores.
inline void dwaobrazy(const std::uint64_t *pary, char *do_, std::size_t &poz, std::size_t a, std::size_t b)
{
    const std::uint64_t x0 = pary[a], x1 = pary[b];
    const auto d0 = static_cast<unsigned>(x0 >> 32), d1 = static_cast<unsigned>(x1 >> 32);
    const std::uint64_t slowo = (x0 & 0xFFFFFFFFu) | x1 << (d0 * 8);
    std::memcpy(do_ + poz, &slowo, 8);
    poz += d0 + d1;
}


// Sixteen units at a time while they are ASCII bytes and two-byte
// characters (a byte before and after seen too): then every byte has its
// image on its own, without a branch, a character's second byte an empty one.
void szesnascie(przekladutf8 &s)
{
    std::size_t i = s.i, poz = s.poz;
    if (i == 0)
        return;
    const std::uint64_t *pary = s.pary;
    char *do_ = s.do_;
    const __m128i zero = _mm_setzero_si128();
    for (; i + 17 <= s.n; i += 16) {
        const unsigned char *z = s.p + i;
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(z));
        // ASCII only, as most steps of most texts are: no pairs.
        if (_mm_movemask_epi8(x) == 0) {
            for (std::size_t j = 0; j < 16; j += 2)
                dwaobrazy(pary, do_, poz, z[j], z[j + 1]);
            continue;
        }
        const szesnascieutf8 badanie = zbadajutf8(z, x);
        if (!badanie.proste)
            break;
        alignas(16) std::uint16_t indeks[16];
        _mm_store_si128(reinterpret_cast<__m128i *>(indeks),
                        miejscabajtow(_mm_unpacklo_epi8(x, zero), _mm_unpacklo_epi8(badanie.po, zero)));
        _mm_store_si128(reinterpret_cast<__m128i *>(indeks + 8),
                        miejscabajtow(_mm_unpackhi_epi8(x, zero), _mm_unpackhi_epi8(badanie.po, zero)));
        for (std::size_t j = 0; j < 16; j += 2)
            dwaobrazy(pary, do_, poz, indeks[j], indeks[j + 1]);
    }
    // A character whose first byte ended the last sixteen is written.
    if (i < s.n && (s.p[i] & 0xC0) == 0x80 && s.p[i - 1] - 0xC2u < 0x1Eu)
        ++i;
    s.i = i;
    s.poz = poz;
}
#else
// Eight bytes at a time while each has an image of one byte, then one at a
// time while they have.
void kroki(przekladutf8 &s)
{
    const std::uint16_t *krok = s.krok;
    const unsigned char *p = s.p;
    char *do_ = s.do_;
    std::size_t i = s.i, poz = s.poz;
    for (; i + 8 <= s.n; i += 8, poz += 8) {
        const unsigned char *z = p + i;
        const unsigned a = krok[z[0]], b = krok[z[1]], c = krok[z[2]], d = krok[z[3]], e = krok[z[4]],
                       f = krok[z[5]], g = krok[z[6]], h = krok[z[7]];
        if ((a | b | c | d | e | f | g | h) > 0xff)
            break;
        const std::uint64_t r = std::uint64_t{a} | std::uint64_t{b} << 8 | std::uint64_t{c} << 16 |
                                std::uint64_t{d} << 24 | std::uint64_t{e} << 32 | std::uint64_t{f} << 40 |
                                std::uint64_t{g} << 48 | std::uint64_t{h} << 56;
        std::memcpy(do_ + poz, &r, 8);
    }
    for (; i < s.n && krok[p[i]] <= 0xff; ++i)
        do_[poz++] = static_cast<char>(krok[p[i]]);
    s.i = i;
    s.poz = poz;
}
#endif

// One unit on its own: false when it is a character cut by the end, which
// waits for the next call.
bool jednajednostka(przekladutf8 &s, bool ostatni)
{
    const przeklad &t = s.tablica;
    const unsigned char *z = s.p + s.i;
    if (z[0] < 0x80) {
        dopisz(s.do_, s.poz, t.ascii[z[0]]);
        ++s.i;
        return true;
    }
    jednostkautf8 j;
    if (z[0] >= 0xC2 && z[0] < 0xE0 && s.i + 1 < s.n && (z[1] & 0xC0) == 0x80)
        // Two bytes, as most letters beyond ASCII are: a direct table.
        j = {t.dwubajtowe[((z[0] & 0x1Fu) << 6 | (z[1] & 0x3Fu)) - 0x80], 2};
    else
        j = nastepnajednostka(t.zbior, z, s.n - s.i, ostatni);
    if (j.dlugosc == 0)
        return false;
    if (j.numer >= 0) {
        dopisz(s.do_, s.poz, t.obrazy[static_cast<std::size_t>(j.numer)]);
    } else {
        std::memcpy(s.do_ + s.poz, z, j.dlugosc);
        s.poz += j.dlugosc;
    }
    s.i += j.dlugosc;
    return true;
}

} // namespace

bool masciezke(sciezkautf8 sciezka)
{
    switch (sciezka) {
    case sciezkautf8::zwykla:
        return true;
#ifdef CEZAR_WEKTOR_UTF8
    case sciezkautf8::ssse3:
        return procesorma(zestawinstrukcji::ssse3);
    case sciezkautf8::avx2:
        return procesorma(zestawinstrukcji::avx2);
    case sciezkautf8::avx512:
        return procesorma(zestawinstrukcji::avx512);
#endif
    default:
        return false;
    }
}

sciezkautf8 najlepszasciezka()
{
    static const sciezkautf8 najlepsza = masciezke(sciezkautf8::avx512)  ? sciezkautf8::avx512
                                         : masciezke(sciezkautf8::avx2)  ? sciezkautf8::avx2
                                         : masciezke(sciezkautf8::ssse3) ? sciezkautf8::ssse3
                                                                         : sciezkautf8::zwykla;
    return najlepsza;
}

std::size_t przelozdosciezka(sciezkautf8 sciezka, const przeklad &tablica, const char *tekst, std::size_t n,
                             bool ostatni, char *do_, std::size_t &zapisane)
{
    const auto *p = reinterpret_cast<const unsigned char *>(tekst);
    if (!tablica.zbior.utf8) {
        przelozbajty(sciezka, tablica, p, reinterpret_cast<unsigned char *>(do_), n);
        zapisane = n;
        return n;
    }
    przekladutf8 s(tablica, p, n, do_);
    while (s.i < n) {
        // The first unit that the vector path could not take.
        std::size_t zly = s.i;
#ifdef __SSE2__
        if (tablica.obrot >= 0)
            obrocascii(s);
#ifdef CEZAR_WEKTOR_UTF8
        if (sciezka == sciezkautf8::avx512)
            zly = przelozutf8avx512(tablica.wektor, p, s.i, n, do_, s.poz);
        else if (sciezka == sciezkautf8::avx2)
            zly = przelozutf8avx2(tablica.wektor, p, s.i, n, do_, s.poz);
        else if (sciezka == sciezkautf8::ssse3)
            zly = przelozutf8ssse3(tablica.wektor, p, s.i, n, do_, s.poz);
#endif
        szesnascie(s);
#else
        kroki(s);
#endif
        // Then units one at a time: at least one, and on past that unit,
        // so that the vector path is not tried again before it.
        bool dalej = true;
        do
            dalej = s.i < n && jednajednostka(s, ostatni);
        while (dalej && s.i <= zly);
        if (!dalej)
            break;
    }
    (void)sciezka;
    zapisane = s.poz;
    return s.i;
}

std::size_t przelozdo(const przeklad &tablica, const char *tekst, std::size_t n, bool ostatni,
                      char *do_, std::size_t &zapisane)
{
    return przelozdosciezka(najlepszasciezka(), tablica, tekst, n, ostatni, do_, zapisane);
}

std::size_t przeloz(const przeklad &tablica, const char *tekst, std::size_t n, bool ostatni,
                    std::string &wynik)
{
    // A piece at a time through a buffer of its own, which stays in cache
    // and is never filled: the string grows by what was written, and no
    // room for the longest image is zeroed in it first.
    constexpr std::size_t KAWALEK = 1 << 16;
    const std::unique_ptr<char[]> obraz(new char[miejscenaobraz(tablica, std::min(n, KAWALEK))]);
    std::size_t uzyte = 0;
    while (uzyte < n || n == 0) {
        const std::size_t kawalek = n - uzyte < KAWALEK ? n - uzyte : KAWALEK;
        const bool koniec = uzyte + kawalek == n;
        std::size_t zapisane = 0;
        const std::size_t wziete = przelozdo(tablica, tekst + uzyte, kawalek, koniec && ostatni, obraz.get(), zapisane);
        wynik.append(obraz.get(), zapisane);
        uzyte += wziete;
        // A character cut at the end of a piece is taken whole with the next
        // one; cut at the end of the input, it waits for the next call.
        if (koniec)
            break;
    }
    return uzyte;
}
