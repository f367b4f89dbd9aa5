// The model of the units between letters and of the letters' case, smoothed
// from its counts, and its lookups: a binary search among a few thousand
// pairs, no hash a model's file could crowd.
#include "cryptanalysis/znaki.h"

#include "language/liczba.h"

#include <algorithm>
#include <cstddef>
#include <cmath>
#include <cstring>
#include <map>

namespace {

// A count above this is taken as this, as the n-grams' are.
constexpr std::uint64_t MAKSLICZBA = std::uint64_t{1} << 40;
// log(DBL_MIN): no log-probability the counts give is below it.
constexpr float NAJMNIEJ = -708.5f;

bool dobrylog(float x)
{
    return x <= 0 && x >= NAJMNIEJ;
}

// The units seen, into m.kody, then each pair's count by their numbers.
std::map<std::uint32_t, std::uint64_t> policzpary(const std::vector<licznikpary> &pary, modelznakow &m)
{
    std::vector<std::uint32_t> kody;
    for (const licznikpary &p : pary)
        for (const std::uint32_t u : {p.przed, p.po})
            if (u >= PIERWSZYZNAK)
                kody.push_back(u - PIERWSZYZNAK);
    std::sort(kody.begin(), kody.end());
    kody.erase(std::unique(kody.begin(), kody.end()), kody.end());
    if (kody.size() > MAKSZNAKOW)
        kody.resize(MAKSZNAKOW);
    m.kody = kody;
    std::map<std::uint32_t, std::uint64_t> liczby;
    for (const licznikpary &p : pary) {
        auto numer = [&](std::uint32_t u) {
            return u < PIERWSZYZNAK ? u : numerznaku(m, u - PIERWSZYZNAK);
        };
        const std::uint32_t a = numer(p.przed), b = numer(p.po);
        if (a == ZNAKNIEWIDZIANY || b == ZNAKNIEWIDZIANY || a == ZNAKKONIEC || b == ZNAKSTART ||
            b == ZNAKPOCZATEK)
            continue;
        std::uint64_t &c = liczby[a << 16 | b];
        c = std::min(MAKSLICZBA, c + std::min(p.ile, MAKSLICZBA));
    }
    return liczby;
}

} // namespace

modelznakow zbudujznaki(const std::vector<licznikpary> &pary, const std::uint64_t (&wielkosc)[KONTEKSTOW][2],
                        bool utf8)
{
    modelznakow m;
    m.utf8 = utf8;
    m.jest = true;
    const std::map<std::uint32_t, std::uint64_t> liczby = policzpary(pary, m);
    const std::size_t jednostek = PIERWSZYZNAK + m.kody.size();
    // Witten-Bell: c(v) and T(v) of each unit before, c(w) of each after.
    std::vector<double> zaraz(jednostek, 0.0), rodzajow(jednostek, 0.0), jako(jednostek, 0.0);
    double razem = 0, typow = 0;
    for (const auto &[klucz, c] : liczby) {
        const std::uint32_t a = klucz >> 16, b = klucz & 0xFFFF;
        zaraz[a] += static_cast<double>(c);
        rodzajow[a] += 1;
        if (jako[b] == 0)
            typow += 1;
        jako[b] += static_cast<double>(c);
        razem += static_cast<double>(c);
    }
    // Any unit of the code space, and the end, equally likely past those seen.
    const double przestrzen = (utf8 ? double{KODBAJTU} + 256 : 256.0) + 1;
    const double zpowrotem = typow > 0 ? typow / (razem + typow) : 1.0;
    m.pojedyncze.assign(jednostek, 0.0f);
    for (std::size_t u = 0; u < jednostek; ++u) {
        const double p = (jako[u] + typow * (1.0 / przestrzen)) / (razem + typow);
        m.pojedyncze[u] = static_cast<float>(std::log(razem + typow > 0 ? p : 1.0 / przestrzen));
    }
    m.pojedyncze[ZNAKNIEWIDZIANY] = static_cast<float>(std::log(zpowrotem / przestrzen));
    m.pojedyncze[ZNAKSTART] = m.pojedyncze[ZNAKPOCZATEK] = m.pojedyncze[ZNAKNIEWIDZIANY];
    m.powrot.assign(jednostek, 0.0f);
    for (std::size_t u = 0; u < jednostek; ++u)
        if (zaraz[u] > 0)
            m.powrot[u] = static_cast<float>(std::log(rodzajow[u] / (zaraz[u] + rodzajow[u])));
    for (const auto &[klucz, c] : liczby) {
        const std::uint32_t a = klucz >> 16, b = klucz & 0xFFFF;
        const double p = (static_cast<double>(c) + rodzajow[a] * std::exp(double{m.pojedyncze[b]})) /
                         (zaraz[a] + rodzajow[a]);
        m.pary.push_back(klucz);
        m.wartoscipar.push_back(static_cast<float>(std::log(p)));
    }
    for (int k = 0; k < KONTEKSTOW; ++k) {
        const double wielkie = static_cast<double>(std::min(wielkosc[k][0], MAKSLICZBA)) + 1,
                     male = static_cast<double>(std::min(wielkosc[k][1], MAKSLICZBA)) + 1;
        m.wielkosc[k][0] = static_cast<float>(std::log(wielkie / (wielkie + male)));
        m.wielkosc[k][1] = static_cast<float>(std::log(male / (wielkie + male)));
    }
    zaindeksujznaki(m);
    return m;
}

bool dobreznaki(const modelznakow &m)
{
    if (!m.jest) {
        for (const auto &k : m.wielkosc)
            if (k[0] != 0 || k[1] != 0)
                return false;
        return m.kody.empty() && m.pojedyncze.empty() && m.powrot.empty() && m.pary.empty() &&
               m.wartoscipar.empty();
    }
    const std::size_t jednostek = PIERWSZYZNAK + m.kody.size();
    if (m.kody.size() > MAKSZNAKOW || m.pojedyncze.size() != jednostek || m.powrot.size() != jednostek ||
        m.wartoscipar.size() != m.pary.size())
        return false;
    // Every element is looked at, without a branch on what it holds, so
    // that the loops run in vectors: a model file is checked at each load.
    const std::uint32_t przestrzen = m.utf8 ? KODBAJTU + 256 : 256;
    std::uint32_t zle = 0;
    const std::uint32_t *kody = m.kody.data();
    for (std::size_t i = 0; i < m.kody.size(); ++i)
        zle |= static_cast<std::uint32_t>(kody[i] >= przestrzen);
    for (std::size_t i = 1; i < m.kody.size(); ++i)
        zle |= static_cast<std::uint32_t>(kody[i] <= kody[i - 1]);
    const std::uint32_t *pary = m.pary.data();
    const auto ilejednostek = static_cast<std::uint32_t>(jednostek);
    for (std::size_t i = 0; i < m.pary.size(); ++i) {
        const std::uint32_t a = pary[i] >> 16, b = pary[i] & 0xFFFF;
        zle |= static_cast<std::uint32_t>((a >= ilejednostek) | (b >= ilejednostek) | (a == ZNAKKONIEC) |
                                          (a == ZNAKNIEWIDZIANY) | (b == ZNAKSTART) | (b == ZNAKPOCZATEK) |
                                          (b == ZNAKNIEWIDZIANY));
    }
    for (std::size_t i = 1; i < m.pary.size(); ++i)
        zle |= static_cast<std::uint32_t>(pary[i] <= pary[i - 1]);
    for (const auto *v : {&m.pojedyncze, &m.powrot, &m.wartoscipar}) {
        const float *x = v->data();
        // As dobrylog, a NaN refused by either comparison.
        for (std::size_t i = 0; i < v->size(); ++i)
            zle |= static_cast<std::uint32_t>(!(x[i] <= 0.0f)) | static_cast<std::uint32_t>(!(x[i] >= NAJMNIEJ));
    }
    if (zle != 0)
        return false;
    for (const auto &k : m.wielkosc)
        if (!dobrylog(k[0]) || !dobrylog(k[1]))
            return false;
    return true;
}

namespace {

std::uint32_t szukajnumeru(const modelznakow &m, std::uint32_t kod)
{
    const auto p = std::lower_bound(m.kody.begin(), m.kody.end(), kod);
    if (p == m.kody.end() || *p != kod)
        return ZNAKNIEWIDZIANY;
    return PIERWSZYZNAK + static_cast<std::uint32_t>(p - m.kody.begin());
}

} // namespace

void zaindeksujznaki(modelznakow &m)
{
    // The codes are ascending: one walk gives each ASCII code its number.
    std::size_t k = 0;
    for (std::uint32_t kod = 0; kod < 128; ++kod) {
        while (k < m.kody.size() && m.kody[k] < kod)
            ++k;
        m.ascii[kod] = k < m.kody.size() && m.kody[k] == kod ? PIERWSZYZNAK + static_cast<std::uint32_t>(k)
                                                             : ZNAKNIEWIDZIANY;
    }
    const std::size_t jednostek = PIERWSZYZNAK + m.kody.size();
    m.odpary.assign(jednostek + 1, 0);
    std::size_t p = 0;
    for (std::size_t u = 0; u <= jednostek; ++u) {
        while (p < m.pary.size() && (m.pary[p] >> 16) < u)
            ++p;
        m.odpary[u] = static_cast<std::uint32_t>(p);
    }
}

std::uint32_t numerznaku(const modelznakow &m, std::uint32_t kod)
{
    if (kod < 128 && !m.odpary.empty())
        return m.ascii[kod];
    return szukajnumeru(m, kod);
}

double logznaku(const modelznakow &m, std::uint32_t przed, std::uint32_t po)
{
    const std::uint32_t klucz = przed << 16 | po;
    // Among the pairs of the unit before alone, when they are indexed.
    const auto od = m.pary.begin() + static_cast<std::ptrdiff_t>(m.odpary.empty() ? 0 : m.odpary[przed]);
    const auto doo = m.odpary.empty() ? m.pary.end() : m.pary.begin() + static_cast<std::ptrdiff_t>(m.odpary[przed + 1]);
    // The first pair not below the key, by halves without a branch: which
    // half holds it depends on the text, and no predictor guesses it.
    auto p = od;
    for (auto ile = doo - od; ile > 1;) {
        const auto polowa = ile / 2;
        p += static_cast<std::ptrdiff_t>(p[polowa - 1] < klucz) * polowa;
        ile -= polowa;
    }
    if (p != doo && *p < klucz)
        ++p;
    if (p != doo && *p == klucz)
        return m.wartoscipar[static_cast<std::size_t>(p - m.pary.begin())];
    return double{m.powrot[przed]} + m.pojedyncze[po];
}

namespace {

// A unit of a line: ^, ^^, $ or a code in hex, as tools/jezyki.py writes
// them; false when it is none of them or lies beyond the code space.
bool czytajjednostke(const char *&p, const char *koniec, bool utf8, std::uint32_t &u)
{
    while (p < koniec && *p == ' ')
        ++p;
    const char *poczatek = p;
    while (p < koniec && *p != ' ' && *p != '\r')
        ++p;
    const std::size_t n = static_cast<std::size_t>(p - poczatek);
    if (n == 2 && std::memcmp(poczatek, "^^", 2) == 0) {
        u = ZNAKPOCZATEK;
        return true;
    }
    if (n == 1 && (*poczatek == '^' || *poczatek == '$')) {
        u = *poczatek == '^' ? ZNAKSTART : ZNAKKONIEC;
        return true;
    }
    if (n == 0 || n > 6)
        return false;
    std::uint32_t kod = 0;
    for (const char *c = poczatek; c < p; ++c) {
        const char *cyfra = std::strchr("0123456789abcdef", *c);
        if (*c == '\0' || cyfra == nullptr)
            return false;
        kod = kod * 16 + static_cast<std::uint32_t>(cyfra - "0123456789abcdef");
    }
    if (kod >= (utf8 ? KODBAJTU + 256 : 256u))
        return false;
    u = kod + PIERWSZYZNAK;
    return true;
}

bool czytajliczbe(const char *&p, const char *koniec, std::uint64_t &liczba)
{
    while (p < koniec && *p == ' ')
        ++p;
    const char *poczatek = p;
    liczba = czytajcyfry(p, koniec, MAKSLICZBA);
    return p > poczatek;
}

bool przedrostek(const char *&p, const char *koniec, const char *slowo)
{
    const std::size_t n = std::strlen(slowo);
    if (static_cast<std::size_t>(koniec - p) <= n || std::memcmp(p, slowo, n) != 0 || p[n] != ' ')
        return false;
    p += n;
    return true;
}

} // namespace

bool czytajwierszznakow(const char *wiersz, const char *koniec, std::vector<licznikpary> &pary,
                        std::uint64_t (&wielkosc)[KONTEKSTOW][2], bool utf8)
{
    if (koniec > wiersz && koniec[-1] == '\r')
        --koniec;
    const char *p = wiersz;
    if (przedrostek(p, koniec, "cezar-znaki")) {
        licznikpary para{};
        if (czytajjednostke(p, koniec, utf8, para.przed) && czytajjednostke(p, koniec, utf8, para.po) &&
            czytajliczbe(p, koniec, para.ile) && p == koniec && para.ile > 0)
            pary.push_back(para);
        return true;
    }
    if (przedrostek(p, koniec, "cezar-wielkosc")) {
        std::uint64_t k = 0, wielkie = 0, male = 0;
        if (czytajliczbe(p, koniec, k) && czytajliczbe(p, koniec, wielkie) && czytajliczbe(p, koniec, male) &&
            p == koniec && k < KONTEKSTOW) {
            wielkosc[k][0] = std::min(MAKSLICZBA, wielkosc[k][0] + wielkie);
            wielkosc[k][1] = std::min(MAKSLICZBA, wielkosc[k][1] + male);
        }
        return true;
    }
    return false;
}
