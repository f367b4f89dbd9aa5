// The posterior of every reading and of noise, the readings that write one
// text summed, each language's summed, and both probabilities calibrated.
#include "cryptanalysis/odpowiedz.h"

#include "cipher/przeklad.h"
#include "cryptanalysis/aprioryczne.h"
#include "cryptanalysis/kalibracja.h"
#include "cryptanalysis/ocena.h"
#include "language/utf8.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <tuple>

namespace {

// A reading and the log of its weight: its likelihood and its prior.
struct odczyt {
    std::size_t jezyk;
    std::int32_t klucz, cyfry;
    double waga;
};

// log(exp(a) + exp(b)), either of them -inf.
double dodajlog(double a, double b)
{
    if (a == -HUGE_VAL)
        return b;
    if (b == -HUGE_VAL)
        return a;
    const double m = std::max(a, b);
    return m + std::log(std::exp(a - m) + std::exp(b - m));
}

// How much of the digits' log-likelihood ratio a shift of them is given:
// the characters' model knows each digit only after the unit before it,
// and a few digits (a 95 for a 17) would otherwise outweigh their prior.
constexpr double WAGACYFR = 0.5;

// Every reading, in no order: each key of a model's alphabet, the one key of
// an alphabet of the letter frequencies (its others count for none).
std::vector<odczyt> odczyty(const std::vector<jezykdolamania> &jezyki, const wyniklamania &w)
{
    std::vector<odczyt> lista;
    // A reading a key at least: room for them at once.
    std::size_t kluczy = 0;
    for (const wynikjezyka &o : w.wyniki)
        kluczy += o.oceny.size() + 1;
    lista.reserve(kluczy);
    for (std::size_t i = 0; i < w.wyniki.size(); ++i) {
        const wynikjezyka &o = w.wyniki[i];
        // An alphabet none of whose letters the text has reads it as no
        // text of its language: every key leaves it as it is.
        if (jezyki[i].litery.ile == 0 || (o.zmodelu && o.litery == 0))
            continue;
        if (!o.zmodelu) {
            lista.push_back({i, o.klucz, 0, o.wynik});
            continue;
        }
        const double aprior = aprioryklucza(jezyki[i], w.aprior[i]);
        const bool rot47 = jestrot47(jezyki[i].alfabetnazwa, jezyki[i].litery.ile);
        for (std::size_t k = 0; k < o.oceny.size(); ++k) {
            const auto klucz = static_cast<std::int32_t>(k);
            const double waga = o.oceny[k] + aprior + premiaklucza(rot47, klucz);
            if (o.cyfry.empty()) {
                lista.push_back({i, klucz, 0, waga});
                continue;
            }
            // The digits as they were, shifted by the key, or by 5: each
            // shift once, its weights summed (udzialcyfr).
            for (int d = 0; d < 10; ++d)
                if (udzialcyfr(d, klucz, jezyki[i].litery.ile) > 0)
                    lista.push_back({i, klucz, d, waga + WAGACYFR * o.cyfry[static_cast<std::size_t>(d)] +
                                                      std::log(udzialcyfr(d, klucz, jezyki[i].litery.ile))});
        }
    }
    return lista;
}

// The readings heaviest first, in the order they were made on a tie.
void uszereguj(std::vector<odczyt> &lista)
{
    std::stable_sort(lista.begin(), lista.end(), [](const odczyt &a, const odczyt &b) { return a.waga > b.waga; });
}

// Noise: random letters of some alphabet tried (its share of the weight as
// its readings'), or random bytes.
double wagaszumu(const std::vector<jezykdolamania> &jezyki, const wyniklamania &w, const std::string &probka)
{
    double litery = -HUGE_VAL;
    for (std::size_t i = 0; i < w.wyniki.size(); ++i)
        if (jezyki[i].litery.ile > 0 && w.wyniki[i].litery > 0)
            litery = dodajlog(litery, w.aprior[i] + w.wyniki[i].szum);
    const double bajty = std::log(WAGASZUMUBAJTOW) + static_cast<double>(probka.size()) * std::log(1.0 / 256);
    return dodajlog(std::log(WAGASZUMULITER) + litery, bajty);
}

// The readings within this many nats of the heaviest are told apart by the
// text they write; the rest weigh too little to change an answer (e^-25 of
// it together, as a rule far less than the 0.05% a probability shows).
constexpr double ZASIEG = 25.0;
constexpr std::size_t NAJWIECEJODCZYTOW = 200;

// The characters of each single-byte alphabet's letters, where the
// readings' alphabets tell them: those of a UTF-8 alphabet of the same
// language with as many letters and its ASCII letters in the same places,
// as a language's code page and UTF-8 files are (polski-cp1250 and
// polski-utf8). By alphabet, by byte; 0 for a byte of no known character.
using znakibajtow = std::vector<std::uint32_t>;

std::vector<znakibajtow> znakialfabetow(const std::vector<jezykdolamania> &jezyki)
{
    std::vector<znakibajtow> wynik(jezyki.size());
    for (std::size_t i = 0; i < jezyki.size(); ++i) {
        const alfabet &s = jezyki[i].litery;
        if (s.utf8 || jezyki[i].jezyk.empty())
            continue;
        for (const jezykdolamania &u : jezyki) {
            const alfabet &a = u.litery;
            if (!a.utf8 || u.jezyk != jezyki[i].jezyk || a.ile != s.ile)
                continue;
            bool zgodne = true;
            for (int l = 0; l < s.ile && zgodne; ++l)
                zgodne = (s.male[l] >= 0x80 || a.male[l] == s.male[l]) && (s.duze[l] >= 0x80 || a.duze[l] == s.duze[l]);
            if (!zgodne)
                continue;
            wynik[i].assign(256, 0);
            for (int l = 0; l < s.ile; ++l) {
                wynik[i][s.male[l] & 0xFF] = a.male[l];
                wynik[i][s.duze[l] & 0xFF] = a.duze[l];
            }
            break;
        }
    }
    return wynik;
}

// The text a reading writes, as characters where they are known: a UTF-8
// alphabet's bytes as they are, a single-byte one's ASCII bytes and the
// characters of its letters in UTF-8, any other byte after a 0xFF (which no
// UTF-8 text has). Two readings of one text in two encodings (a language's
// code page and UTF-8, which a ciphertext of ASCII letters cannot tell
// apart) write the same text, and are summed as one.
std::string tekstodczytu(const std::vector<jezykdolamania> &jezyki, const std::vector<znakibajtow> &znaki,
                         const odczyt &r, const std::string &probka)
{
    std::string tekst;
    const alfabet &a = jezyki[r.jezyk].litery;
    przeloz(zbudujprzeklad(a, r.klucz, true, r.cyfry), probka.data(), probka.size(), true, tekst);
    if (a.utf8)
        return tekst;
    static const znakibajtow zadne;
    const znakibajtow &z = znaki.empty() ? zadne : znaki[r.jezyk];
    std::string wynik;
    for (const char c : tekst) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            wynik += c;
        else if (!z.empty() && z[b] != 0)
            wynik += zakodujznak(z[b]);
        else
            wynik += {'\xFF', c};
    }
    return wynik;
}

// The readings near the heaviest grouped by the text they write, in the
// order of their heaviest: each group's readings and its log weight.
struct grupa {
    std::vector<std::size_t> odczyty; // indices into the readings, heaviest first
    double waga = -HUGE_VAL;
};

// Whether two alphabets are one ring: the same letters in the same order,
// read the same way, so that a key writes the same text by either.
bool tensampierscien(const alfabet &a, const alfabet &b)
{
    return a.ile == b.ile && a.utf8 == b.utf8 && std::equal(a.male, a.male + std::max(a.ile, 0), b.male) &&
           std::equal(a.duze, a.duze + std::max(a.ile, 0), b.duze);
}

// The readings given by their indices into the list, grouped. The text of
// a ring's key is made once, however many models read the ring (ROT47's,
// the 26 letters of many languages).
std::vector<grupa> pogrupuj(const std::vector<jezykdolamania> &jezyki, const std::vector<odczyt> &lista,
                            const std::vector<std::size_t> &ktore, const std::string &probka)
{
    std::vector<grupa> grupy;
    std::map<std::string, std::size_t> ktora;
    // Made when a single-byte alphabet's reading first asks for them.
    std::vector<znakibajtow> znaki;
    // By alphabet: the first alphabet of its ring; then by (ring, key,
    // digits), the group of the text written.
    std::vector<std::size_t> pierscien(jezyki.size());
    for (std::size_t i = 0; i < jezyki.size(); ++i) {
        pierscien[i] = i;
        for (std::size_t j = 0; j < i; ++j)
            if (pierscien[j] == j && tensampierscien(jezyki[i].litery, jezyki[j].litery)) {
                pierscien[i] = j;
                break;
            }
    }
    std::map<std::tuple<std::size_t, std::int32_t, std::int32_t>, std::size_t> napisane;
    for (const std::size_t r : ktore) {
        const auto klucz = std::make_tuple(pierscien[lista[r].jezyk], lista[r].klucz, lista[r].cyfry);
        if (const auto jest = napisane.find(klucz); jest != napisane.end()) {
            grupa &gr = grupy[jest->second];
            gr.odczyty.push_back(r);
            gr.waga = dodajlog(gr.waga, lista[r].waga);
            continue;
        }
        if (znaki.empty() && !jezyki[lista[r].jezyk].litery.utf8)
            znaki = znakialfabetow(jezyki);
        const auto [g, nowa] = ktora.emplace(tekstodczytu(jezyki, znaki, lista[r], probka), grupy.size());
        napisane.emplace(klucz, g->second);
        if (nowa)
            grupy.emplace_back();
        grupa &gr = grupy[g->second];
        gr.odczyty.push_back(r);
        gr.waga = dodajlog(gr.waga, lista[r].waga);
    }
    return grupy;
}

// log(p / (1 - p)) of a part of a whole, both given by their logs, within
// +-40.
double logszans(double czesc, double calosc)
{
    const double reszta = czesc >= calosc ? -HUGE_VAL : calosc + std::log1p(-std::exp(czesc - calosc));
    if (reszta == -HUGE_VAL)
        return 40.0;
    return std::fmax(-40.0, std::fmin(40.0, czesc - reszta));
}

// log(a / b) within +-40.
double stosunek(double a, double b)
{
    return std::fmax(-40.0, std::fmin(40.0, a - b));
}

// Every reading weighed against all and noise: the readings in no order,
// those near the heaviest heaviest first, the log of the whole and of
// noise, the texts of the near ones, and which of them is likeliest.
struct rozklad {
    std::vector<odczyt> wszystkie, bliskie;
    double razem = -HUGE_VAL, szum = -HUGE_VAL, odczytow = -HUGE_VAL; // odczytow: the readings without noise
    std::vector<grupa> grupy; // of bliskie
    std::size_t wybrana = 0;
};

rozklad rozloz(const std::vector<jezykdolamania> &jezyki, const wyniklamania &wynik, const std::string &probka)
{
    rozklad r;
    r.wszystkie = odczyty(jezyki, wynik);
    r.szum = wagaszumu(jezyki, wynik, probka);
    // log(sum of exp) about the heaviest, an exp a reading, one log.
    double najwiecej = r.szum;
    for (const odczyt &o : r.wszystkie)
        najwiecej = std::max(najwiecej, o.waga);
    double suma = std::exp(r.szum - najwiecej);
    double najciezszy = -HUGE_VAL;
    for (const odczyt &o : r.wszystkie) {
        suma += std::exp(o.waga - najwiecej);
        najciezszy = std::max(najciezszy, o.waga);
    }
    r.razem = najwiecej + std::log(suma);
    const double bezszumu = suma - std::exp(r.szum - najwiecej);
    r.odczytow = bezszumu > 0 ? najwiecej + std::log(bezszumu) : -HUGE_VAL;
    for (const odczyt &o : r.wszystkie)
        if (o.waga >= najciezszy - ZASIEG)
            r.bliskie.push_back(o);
    uszereguj(r.bliskie);
    if (r.bliskie.size() > NAJWIECEJODCZYTOW)
        r.bliskie.resize(NAJWIECEJODCZYTOW);
    std::vector<std::size_t> ktore(r.bliskie.size());
    for (std::size_t i = 0; i < ktore.size(); ++i)
        ktore[i] = i;
    r.grupy = pogrupuj(jezyki, r.bliskie, ktore, probka);
    for (std::size_t g = 0; g < r.grupy.size(); ++g)
        if (r.grupy[g].waga > r.grupy[r.wybrana].waga)
            r.wybrana = g;
    return r;
}

} // namespace

namespace {

// The languages named by the answer: the likeliest, its readings summed,
// which a short text may give another than its likeliest reading's; the
// runner-up by the same curve, never more than the named one leaves.
void nazwijjezyki(const std::vector<jezykdolamania> &jezyki, const rozklad &rk, const kalibracja &kw,
                  odpowiedz &w)
{
    std::map<std::string, double> jezykow;
    for (const odczyt &o : rk.bliskie) {
        double &m = jezykow.emplace(jezyki[o.jezyk].jezyk, -HUGE_VAL).first->second;
        m = dodajlog(m, o.waga);
    }
    double masa = jezykow[w.kodjezyka];
    for (const auto &[kod, m] : jezykow)
        if (m > masa) {
            masa = m;
            w.kodjezyka = kod;
        }
    w.logszansjezyka = logszans(masa, rk.odczytow);
    w.logszansjezykaszumu = stosunek(masa, rk.szum);
    w.pewnoscjezyka = 100.0 * skalibruj(kw.jezyk, w.logszansjezyka, w.logszansjezykaszumu);
    double drugi = -HUGE_VAL;
    for (const auto &[kod, m] : jezykow)
        if (kod != w.kodjezyka && m > drugi) {
            drugi = m;
            w.drugijezyk = kod;
        }
    if (!w.drugijezyk.empty())
        w.pewnoscdrugiego = std::min(100.0 * skalibruj(kw.jezyk, logszans(drugi, rk.odczytow), stosunek(drugi, rk.szum)),
                                     100.0 - w.pewnoscjezyka);
}

} // namespace

odpowiedz ocenodpowiedz(const std::vector<jezykdolamania> &jezyki, const wyniklamania &wynik,
                        const std::string &probka)
{
    odpowiedz w;
    const wynikjezyka &najlepszy = wynik.wyniki[wynik.najlepszy];
    w.jezyk = wynik.najlepszy;
    w.klucz = najlepszy.klucz;
    w.litery = najlepszy.litery;
    // By the letter frequencies something always fits, and no key has a
    // probability.
    if (!najlepszy.zmodelu) {
        w.kodjezyka = jezyki[w.jezyk].jezyk;
        return w;
    }
    const rozklad rk = rozloz(jezyki, wynik, probka);
    // No alphabet read a letter of it: nothing fits.
    if (rk.grupy.empty()) {
        w.kodjezyka = jezyki[w.jezyk].jezyk;
        w.pasuje = false;
        w.pewnoscszumu = 100.0;
        return w;
    }
    // The text likeliest to be right, and the best of its readings.
    const grupa &wybrana = rk.grupy[rk.wybrana];
    const odczyt &r = rk.bliskie[wybrana.odczyty.front()];
    w.jezyk = r.jezyk;
    w.klucz = r.klucz;
    w.cyfry = r.cyfry;
    // Calibrated by the letters of the text written.
    w.litery = wynik.wyniki[r.jezyk].litery;
    const kalibracja &kw = kalibracjadla(w.litery);
    w.logszans = logszans(wybrana.waga, rk.odczytow);
    w.logszansszumu = stosunek(wybrana.waga, rk.szum);
    w.pewnosc = 100.0 * skalibruj(kw.tekst, w.logszans, w.logszansszumu);
    w.pewnoscszumu = 100.0 * std::exp(rk.szum - rk.razem);
    w.pasuje = rk.szum < wybrana.waga;
    w.kodjezyka = jezyki[r.jezyk].jezyk;
    nazwijjezyki(jezyki, rk, kw, w);
    return w;
}

wyniklamania zlamiocen(const std::vector<jezykdolamania> &jezyki, const przygotowanie &prz, const histogramtekstu &h,
                       const std::string &probka, metodaoceny metoda, bool wybrane, const doczytywanie &doczytaj,
                       odpowiedz &odp, bool &kazdy)
{
    wyniklamania wynik = zlamszyfr(jezyki, prz, h, probka, metoda, wybrane, doczytaj);
    kazdy = !wybrane;
    if (!wynik.jest)
        return wynik;
    odp = ocenodpowiedz(jezyki, wynik, probka);
    if (wybrane && !odp.pasuje) {
        wynik = zlamszyfr(jezyki, prz, h, probka, metoda, false, doczytaj);
        odp = ocenodpowiedz(jezyki, wynik, probka);
        kazdy = true;
    }
    return wynik;
}

namespace {

// The letter frequencies give no probabilities: the best alphabet's keys in
// the menu's order, the one chosen first; or, poklucze, in order.
std::vector<odszyfrowanie> bezpewnosci(const std::vector<jezykdolamania> &jezyki, const wyniklamania &wynik,
                                       bool poklucze)
{
    const wynikjezyka &najlepszy = wynik.wyniki[wynik.najlepszy];
    const alfabet &a = jezyki[wynik.najlepszy].litery;
    std::vector<std::int32_t> klucze(static_cast<std::size_t>(std::max(a.ile, 0)));
    for (std::size_t k = 0; k < klucze.size(); ++k)
        klucze[k] = static_cast<std::int32_t>(k);
    if (!poklucze) {
        std::stable_sort(klucze.begin(), klucze.end(), [&](std::int32_t x, std::int32_t y) {
            return najlepszy.odleglosci[static_cast<std::size_t>(x)] < najlepszy.odleglosci[static_cast<std::size_t>(y)];
        });
        const auto wybrany = std::find(klucze.begin(), klucze.end(), najlepszy.klucz);
        if (wybrany != klucze.end())
            std::rotate(klucze.begin(), wybrany, wybrany + 1);
    }
    std::vector<odszyfrowanie> lista;
    for (const std::int32_t k : klucze)
        lista.push_back({{{wynik.najlepszy, k, 0}}, 0.0, false});
    return lista;
}

} // namespace

namespace {

// Every text's probability calibrated as the answer's is, by its own
// log-odds; the others never above the likeliest, and together never more
// than it leaves, nor than noise leaves: where random characters explain
// the text, no other reading is likelier for being one of many.
std::vector<double> pewnoscitekstow(const std::vector<grupa> &grupy, const rozklad &rk, const kalibracja &k)
{
    std::vector<double> pewnosci;
    for (const grupa &g : grupy)
        pewnosci.push_back(std::min(skalibruj(k.tekst, logszans(g.waga, rk.odczytow), stosunek(g.waga, rk.szum)),
                                    pewnosci.empty() ? 1.0 : pewnosci.front()));
    const double inne = std::accumulate(pewnosci.begin() + 1, pewnosci.end(), 0.0);
    const double zostaje = std::max(0.0, std::min(1.0 - pewnosci.front(), -std::expm1(rk.szum - rk.razem)));
    for (std::size_t i = 1; i < pewnosci.size() && inne > zostaje; ++i)
        pewnosci[i] *= zostaje / inne;
    return pewnosci;
}

// The answer's alphabet's keys in order, each once, its digits shifted as
// the answer's are (not at all, by the key, or by 5), with the probability
// of the text it writes.
template <typename F>
std::vector<odszyfrowanie> wkolejnoscikluczy(const std::vector<jezykdolamania> &jezyki, const wyniklamania &wynik,
                                             const std::vector<odszyfrowanie> &lista, std::size_t alfabet,
                                             F cyfryklucza)
{
    std::vector<odszyfrowanie> wkolejnosci;
    for (std::int32_t klucz = 0; klucz < jezyki[alfabet].litery.ile; ++klucz) {
        const auto o = std::find_if(lista.begin(), lista.end(), [&](const odszyfrowanie &d) {
            return std::any_of(d.odczyty.begin(), d.odczyty.end(), [&](const odczytklucza &r) {
                return r.jezyk == alfabet && r.klucz == klucz &&
                       (wynik.wyniki[r.jezyk].cyfry.empty() || r.cyfry == cyfryklucza(klucz));
            });
        });
        if (o != lista.end())
            wkolejnosci.push_back(*o);
    }
    return wkolejnosci;
}

} // namespace

std::vector<odszyfrowanie> odszyfrowania(const std::vector<jezykdolamania> &jezyki, const wyniklamania &wynik,
                                         const std::string &probka, bool poklucze)
{
    std::vector<odszyfrowanie> lista;
    if (!wynik.wyniki[wynik.najlepszy].zmodelu)
        return bezpewnosci(jezyki, wynik, poklucze);
    const rozklad rk = rozloz(jezyki, wynik, probka);
    if (rk.grupy.empty())
        return lista;
    // Every key of the answer's alphabet has its line, whatever its weight,
    // its digits as the answer's are; other readings, when they are near.
    const odczyt &odp = rk.bliskie[rk.grupy[rk.wybrana].odczyty.front()];
    const std::size_t alfabetodpowiedzi = odp.jezyk;
    const kalibracja &k = kalibracjadla(wynik.wyniki[alfabetodpowiedzi].litery);
    auto cyfryklucza = [&](std::int32_t klucz) {
        return odp.cyfry == 0 ? 0 : odp.cyfry == odp.klucz % 10 ? klucz % 10 : odp.cyfry;
    };
    std::vector<odczyt> wybrane;
    for (const odczyt &r : rk.wszystkie)
        if (r.waga >= rk.bliskie.front().waga - ZASIEG ||
            (r.jezyk == alfabetodpowiedzi && r.cyfry == cyfryklucza(r.klucz)))
            wybrane.push_back(r);
    uszereguj(wybrane);
    std::vector<std::size_t> ktore(wybrane.size());
    for (std::size_t i = 0; i < ktore.size(); ++i)
        ktore[i] = i;
    std::vector<grupa> grupy = pogrupuj(jezyki, wybrane, ktore, probka);
    std::stable_sort(grupy.begin(), grupy.end(), [](const grupa &x, const grupa &y) { return x.waga > y.waga; });
    const std::vector<double> pewnosci = pewnoscitekstow(grupy, rk, k);
    for (std::size_t i = 0; i < grupy.size(); ++i) {
        odszyfrowanie o;
        for (const std::size_t r : grupy[i].odczyty)
            o.odczyty.push_back({wybrane[r].jezyk, wybrane[r].klucz, wybrane[r].cyfry});
        o.pewnosc = 100.0 * pewnosci[i];
        o.mapewnosc = true;
        lista.push_back(o);
    }
    if (!poklucze)
        return lista;
    return wkolejnoscikluczy(jezyki, wynik, lista, alfabetodpowiedzi, cyfryklucza);
}
