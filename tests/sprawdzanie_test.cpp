// The checks of a compact table's slots, on every path this CPU has: a
// sound table laid out by uporzadkujtablice passes, and each way of
// spoiling one is refused the same way by each path, across the blocks the
// checks work in and the run that wraps from the table's end to its start.
#include "cryptanalysis/model.h"
#include "cryptanalysis/sprawdzanie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

constexpr std::uint32_t PUSTY = UINT32_MAX;
constexpr std::uint64_t ZIARNO = 0x243F6A8885A308D3u;

std::vector<sciezkasprawdzania> sciezki()
{
    std::vector<sciezkasprawdzania> wynik;
    for (sciezkasprawdzania s : {sciezkasprawdzania::zwykla, sciezkasprawdzania::avx2})
        if (masciezkesprawdzania(s))
            wynik.push_back(s);
    return wynik;
}

// A rzad-3 table of `ile` different n-grams of 30 symbols, weights in (0, 1).
tablicangramow losowatablica(std::mt19937 &los, std::size_t ile)
{
    tablicangramow t;
    std::unordered_set<std::uint32_t> widziane;
    while (t.klucze.size() < ile) {
        symbol s[3];
        const int dlugosc = 1 + static_cast<int>(los() % 3);
        for (int i = 0; i < dlugosc; ++i)
            s[i] = static_cast<symbol>(los() % 30);
        if (widziane.insert(spakuj(s, dlugosc)).second) {
            t.klucze.push_back(spakuj(s, dlugosc));
            t.wartosci.push_back(static_cast<float>(los() % 1000 + 1) / 1001.0f);
        }
    }
    return uporzadkujtablice(t, ZIARNO);
}

// The first slot taken.
std::size_t zajety(const tablicangramow &t)
{
    for (std::size_t i = 0; i < t.klucze.size(); ++i)
        if (t.klucze[i] != PUSTY)
            return i;
    return 0;
}

// A key at its home, followed by an empty slot: moved there, it lies past
// an empty slot that stops its probe.
std::size_t uswojegodomu(const tablicangramow &t)
{
    for (std::size_t i = 0; i + 1 < t.klucze.size(); ++i)
        if (t.klucze[i] != PUSTY && t.klucze[i + 1] == PUSTY && domklucza(t.klucze[i], t.ziarno, t.maska) == i)
            return i;
    ADD_FAILURE() << "no key at its home before an empty slot";
    return 0;
}

struct wynik {
    bool dobra, dosiegalna;
    std::uint64_t ile;
};

wynik sprawdz(const tablicangramow &t, std::uint32_t najdalej, sciezkasprawdzania s)
{
    wynik w{};
    w.dobra = dobratablica(t, 1, 3, 31, w.ile, s);
    w.dosiegalna = dosiegalna(t, najdalej, t.ziarno, s);
    return w;
}

TEST(SprawdzanieTablic, EveryPathRefusesEachSpoiltTableAsThePlainOne)
{
    std::mt19937 los(20261225);
    struct przypadek {
        const char *opis;
        std::size_t kluczy;
        std::function<void(tablicangramow &)> zepsuj;
        bool dobra;
        std::optional<bool> dosiegalna; // none: whether the new key is reached is chance
    };
    auto wartosc = [](tablicangramow &t, float w) { t.wartosci[zajety(t)] = w; };
    const std::vector<przypadek> przypadki = {
        {"sound, one block", 300, [](tablicangramow &) {}, true, true},
        {"sound, many blocks", 20000, [](tablicangramow &) {}, true, true},
        {"another seed", 20000, [](tablicangramow &t) { t.ziarno ^= 1; }, true, false},
        {"a key moved past an empty slot",
         5000,
         [](tablicangramow &t) {
             const std::size_t i = uswojegodomu(t);
             std::swap(t.klucze[i], t.klucze[i + 1]);
             std::swap(t.wartosci[i], t.wartosci[i + 1]);
         },
         true, false},
        {"no empty slot", 300, [](tablicangramow &t) {
             for (std::size_t i = 0; i < t.klucze.size(); ++i)
                 if (t.klucze[i] == PUSTY) {
                     t.klucze[i] = spakuj(nullptr, 0) | 1u;
                     t.wartosci[i] = 0.5f;
                 }
         }, true, false},
        {"a weight above 1", 3000, [&](tablicangramow &t) { wartosc(t, std::nextafter(1.0f, 2.0f)); }, false, true},
        {"a negative weight", 3000, [&](tablicangramow &t) { wartosc(t, -0.0f); }, false, true},
        {"an empty slot with a weight", 3000,
         [](tablicangramow &t) {
             for (std::size_t i = t.klucze.size(); i-- > 0;)
                 if (t.klucze[i] == PUSTY) {
                     t.wartosci[i] = 0.25f;
                     return;
                 }
         },
         false, true},
        {"a symbol beyond the model's", 3000,
         [](tablicangramow &t) {
             const symbol s[2] = {3, 31};
             t.klucze[zajety(t)] = spakuj(s, 2);
         },
         false, std::nullopt},
        {"a key longer than the order", 3000,
         [](tablicangramow &t) {
             const symbol s[4] = {1, 2, 3, 4};
             t.klucze[zajety(t)] = spakuj(s, 4);
         },
         false, std::nullopt},
    };
    for (const przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        tablicangramow t = losowatablica(los, p.kluczy);
        ASSERT_GT(t.klucze.size(), p.kluczy);
        p.zepsuj(t);
        const wynik zwykla = sprawdz(t, t.najdalej, sciezkasprawdzania::zwykla);
        EXPECT_EQ(zwykla.dobra, p.dobra);
        if (p.dosiegalna) {
            EXPECT_EQ(zwykla.dosiegalna, *p.dosiegalna);
        }
        if (p.dobra && zwykla.dosiegalna) {
            EXPECT_EQ(zwykla.ile, p.kluczy);
        }
        for (sciezkasprawdzania s : sciezki()) {
            SCOPED_TRACE(static_cast<int>(s));
            const wynik w = sprawdz(t, t.najdalej, s);
            EXPECT_EQ(w.dobra, zwykla.dobra);
            EXPECT_EQ(w.dosiegalna, zwykla.dosiegalna);
            EXPECT_EQ(w.ile, zwykla.ile);
        }
    }
}

// The run of taken slots at the table's end goes on at its start: a key
// whose home is the last slot lies in slot 0, or, with an empty slot 0,
// further on and unreachable.
TEST(SprawdzanieTablic, TheRunAtTheEndWrapsToTheStart)
{
    tablicangramow t;
    t.klucze.assign(16, PUSTY);
    t.wartosci.assign(16, 0.0f);
    t.maska = 15;
    t.ziarno = ZIARNO;
    std::vector<std::uint32_t> doostatniego;
    for (std::uint32_t k = 1; doostatniego.size() < 3; k += 8)
        if (domklucza(k, ZIARNO, 15) == 15)
            doostatniego.push_back(k);
    t.klucze[15] = doostatniego[0];
    t.klucze[0] = doostatniego[1];
    t.klucze[1] = doostatniego[2];
    for (sciezkasprawdzania s : sciezki()) {
        SCOPED_TRACE(static_cast<int>(s));
        EXPECT_TRUE(dosiegalna(t, 2, ZIARNO, s));
        // Two past its home: beyond a bound of 1.
        EXPECT_FALSE(dosiegalna(t, 1, ZIARNO, s));
        tablicangramow dziura = t;
        dziura.klucze[0] = PUSTY;
        EXPECT_FALSE(dosiegalna(dziura, 2, ZIARNO, s));
    }
}

} // namespace
