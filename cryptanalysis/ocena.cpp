// Scoring every key with one pass per key over the text's units, each form
// mapped through that key's table of images: the letters by the n-grams,
// the rest and the letters' case by the model's characters.
#include "cryptanalysis/ocena.h"

#include "cipher/przeklad.h"
#include "language/skladanie.h"
#include "language/utf8.h"
#include "language/wielkosc.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

namespace {

// Each byte of a unit that is no letter, in a model that counted no
// characters: as if drawn from 256 equally likely ones.
const double KOSZTBAJTU = std::log(1.0 / 256);

std::size_t bajtykodu(std::uint32_t kod, bool utf8)
{
    if (!utf8 || kod < 0x80 || kod >= KODBAJTU)
        return 1;
    return zakodujznak(kod).size();
}

// The model's units of a code: a UTF-8 model's code point is one, a
// single-byte model reads the UTF-8 bytes of a character beyond ASCII (a
// UTF-8 alphabet's text) as units of its own.
template <typename F>
void jednostkikodu(const modelznakow &m, std::uint32_t kod, bool tekstutf8, F f)
{
    if (m.utf8 || !tekstutf8 || kod < 0x80) {
        f(numerznaku(m, kod), kod);
        return;
    }
    if (kod >= KODBAJTU) {
        f(numerznaku(m, kod - KODBAJTU), kod - KODBAJTU);
        return;
    }
    for (const char b : zakodujznak(kod)) {
        const auto bajt = static_cast<std::uint32_t>(static_cast<unsigned char>(b));
        f(numerznaku(m, bajt), bajt);
    }
}

} // namespace

tekstmodelu naformy(const std::string &tekst, const zbiorliter &zbior)
{
    tekstmodelu wynik;
    wynik.utf8 = zbior.utf8;
    // A unit a byte at most: room for all at once.
    wynik.formy.reserve(tekst.size() + 1);
    wynik.jednostki.reserve(tekst.size());
    wynik.formy.push_back(-1);
    const auto *p = reinterpret_cast<const unsigned char *>(tekst.data());
    przejdzjednostki(zbior, p, tekst.size(), true, [&](int numer, std::size_t poczatek, std::size_t dlugosc) {
        if (numer >= 0) {
            wynik.formy.push_back(static_cast<std::int16_t>(numer));
            wynik.jednostki.push_back(numer);
            return;
        }
        std::uint32_t kod = p[poczatek];
        if (zbior.utf8 && (dlugosc > 1 || kod >= 0x80)) {
            if (dekodujznak(p + poczatek, dlugosc, kod) == 0)
                kod = KODBAJTU + p[poczatek];
        }
        wynik.jednostki.push_back(-1 - static_cast<std::int32_t>(kod));
        if (wynik.formy.back() != -1)
            wynik.formy.push_back(-1);
    });
    // A text that stops after a letter may stop inside a word: its end is
    // not taken for a word's end.
    return wynik;
}

int ileliter(const tekstmodelu &tekst)
{
    return static_cast<int>(std::count_if(tekst.formy.begin(), tekst.formy.end(),
                                          [](std::int16_t f) { return f >= 0; }));
}

namespace {

// Which forms are uppercase, and what a letter with diacritics costs read
// as its base letter: a form is uppercase when it is not the lowercase form
// it is read as; a letter with diacritics read as its base letter, when that
// is.
void wielkoscform(const modeljezyka &model, ocenyalfabetu &o)
{
    const std::size_t ileform = o.zbior.formy.size();
    o.wielkie.assign(ileform, 0);
    o.zlozone.assign(ileform, 0.0);
    for (std::size_t f = 0; f < ileform; ++f) {
        if (o.symbole[f] == 0)
            continue;
        const std::uint32_t forma = o.zbior.formy[f], litera = model.litery[o.symbole[f] - 1];
        // (Every letter with diacritics is beyond ASCII; a form that is its
        // letter is not read as another, and its base is not looked up.)
        const std::uint32_t baza = o.zbior.utf8 && forma >= 0x80 && litera != forma ? literabazowa(forma) : 0;
        const bool zlozona =
            baza != 0 && litera != forma && std::tolower(static_cast<int>(baza)) == static_cast<int>(litera);
        if (zlozona)
            o.zlozone[f] = logzlozenia(model, malaforma(forma), o.symbole[f]);
        o.wielkie[f] = zlozona ? baza >= 'A' && baza <= 'Z' : litera != forma;
    }
}

// What each form costs as the image of a key, where it is no letter of
// the model.
void kosztyobrazow(const modeljezyka &model, ocenyalfabetu &o)
{
    const std::size_t ileform = o.zbior.formy.size();
    // A letter of the alphabet that a key takes to no letter of the model (a
    // ring of punctuation and letters, as ROT47's) is then a unit like any
    // other between letters, whose cost alone ranks the key.
    auto koszt = [&](std::size_t g) {
        if (!model.znaki.jest)
            return KOSZTBAJTU * static_cast<double>(bajtykodu(o.zbior.formy[g], o.zbior.utf8));
        double suma = 0;
        jednostkikodu(model.znaki, o.zbior.formy[g], o.zbior.utf8,
                      [&](std::uint32_t u, std::uint32_t) { suma += model.znaki.pojedyncze[u]; });
        return suma;
    };
    // What each form costs as the image of a key, where it is no letter of
    // the model: the same for every key, so counted once.
    o.kosztobrazu.assign(ileform, 0.0);
    for (std::size_t g = 0; g < ileform; ++g)
        if (o.symbole[g] == 0)
            o.kosztobrazu[g] = koszt(g);
}

// The images of every form under every key, by the columns of the ring.
void obrazykolumn(const alfabet &a, ocenyalfabetu &o)
{
    // A key's decryption takes each form of the ring to the form n - k
    // letters on in the same column, as obrazyform writes it: a form in
    // both columns by its lowercase letter, each by its first index there.
    // Column c's letters are held twice over, backwards (its letter
    // (2n - 1 - t) mod n at c * 2n + t), so that the images of letter j
    // under keys 0..n-1 are the run from c * 2n + n - 1 - j.
    const auto n = static_cast<std::size_t>(a.ile > 0 ? a.ile : 0);
    o.klucze = n;
    o.poczatki.assign(n == 0 ? 0 : o.formalfabetu, 0);
    o.obrazykolumn.resize(4 * n);
    // The lowercase column first, so that a form in both is its lowercase
    // letter's.
    std::vector<bool> jest(o.poczatki.size(), false);
    for (std::size_t c = 0; c < 2; ++c) {
        const std::uint32_t *kolumna = c == 0 ? a.male : a.duze;
        for (std::size_t t = 0; t < 2 * n; ++t)
            o.obrazykolumn[c * 2 * n + t] =
                static_cast<std::int16_t>(numerformy(o.zbior, kolumna[(2 * n - 1 - t) % n]));
        for (std::size_t j = 0; j < n; ++j) {
            const auto f = static_cast<std::size_t>(numerformy(o.zbior, kolumna[j]));
            if (f < jest.size() && !jest[f]) {
                jest[f] = true;
                o.poczatki[f] = static_cast<std::uint32_t>(c * 2 * n + n - 1 - j);
            }
        }
    }
    o.symbolekolumn.resize(o.obrazykolumn.size());
    o.kosztykolumn.resize(o.obrazykolumn.size());
    for (std::size_t t = 0; t < o.obrazykolumn.size(); ++t) {
        const auto g = static_cast<std::size_t>(o.obrazykolumn[t]);
        o.symbolekolumn[t] = o.symbole[g];
        o.kosztykolumn[t] = o.kosztobrazu[g];
    }
}

// Whether every image under every key is a letter, and whether the
// characters' score is the same for every key.
void stalezakluczy(ocenyalfabetu &o)
{
    const std::size_t ileform = o.zbior.formy.size(), n = o.klucze;
    // The images of a form of the ring under keys 0..n-1 are its column's n
    // forms, whichever form of the column it is (the form itself among
    // them): each column is looked at once, not each form by every key.
    struct obrazykolumny {
        bool literami = true;     // every one a letter of the model
        bool jednawielkosc = true; // all of one case
        bool jednaforma = true;    // all one form: a column of one letter
    } kolumny[2];
    for (std::size_t c = 0; c < 2 && n > 0; ++c) {
        const std::int16_t *g = &o.obrazykolumn[c * 2 * n];
        const auto pierwsza = static_cast<std::size_t>(g[0]);
        for (std::size_t t = 0; t < n; ++t) {
            const auto forma = static_cast<std::size_t>(g[t]);
            kolumny[c].literami = kolumny[c].literami && o.symbole[forma] != 0;
            kolumny[c].jednawielkosc = kolumny[c].jednawielkosc && o.wielkie[forma] == o.wielkie[pierwsza];
            kolumny[c].jednaforma = kolumny[c].jednaforma && forma == pierwsza;
        }
    }
    o.wszystkieliterami = true;
    o.znakistale = true;
    for (std::size_t f = 0; f < ileform; ++f) {
        if (f >= o.poczatki.size()) {
            // Its own image under every key.
            o.wszystkieliterami = o.wszystkieliterami && (n == 0 || o.symbole[f] != 0);
            continue;
        }
        const obrazykolumny &k = kolumny[o.poczatki[f] / (2 * n)];
        // Every image a letter; of the form's case when it is a letter, the
        // form itself when it is none.
        o.wszystkieliterami = o.wszystkieliterami && k.literami;
        o.znakistale = o.znakistale && (o.symbole[f] != 0 ? k.literami && k.jednawielkosc : k.jednaforma);
    }
}

// How many forms the alphabet's letters have: zbior numbers them first, so
// one more than the highest number among them (no second table to count
// them by).
std::size_t ileformalfabetu(const alfabet &a, const zbiorliter &zbior)
{
    std::size_t ile = 0;
    for (int j = 0; j < a.ile; ++j)
        for (const std::uint32_t forma : {a.male[j], a.duze[j]})
            ile = std::max(ile, static_cast<std::size_t>(numerformy(zbior, forma)) + 1);
    return ile;
}

// The tables over the units given, of every key.
ocenyalfabetu przygotuj(const modeljezyka &model, const alfabet &a, zbiorliter zbior)
{
    ocenyalfabetu o;
    o.zbior = std::move(zbior);
    o.formalfabetu = ileformalfabetu(a, o.zbior);
    o.symbole = symboleform(model, a, o.zbior);
    wielkoscform(model, o);
    kosztyobrazow(model, o);
    obrazykolumn(a, o);
    stalezakluczy(o);
    return o;
}

} // namespace

ocenyalfabetu przygotujoceny(const modeljezyka &model, const alfabet &a)
{
    return przygotuj(model, a, zbiorocen(model, a));
}

double ocenaznakow(const modeljezyka &model, const ocenyalfabetu &o, const tekstmodelu &tekst, std::int32_t klucz)
{
    const auto k = static_cast<std::size_t>(klucz);
    const modelznakow &m = model.znaki;
    double suma = 0;
    if (!m.jest) {
        for (const std::int32_t j : tekst.jednostki) {
            if (j >= 0) {
                const std::size_t g = obrazformy(o, k, static_cast<std::size_t>(j));
                if (o.symbole[g] == 0)
                    suma += KOSZTBAJTU * static_cast<double>(bajtykodu(o.zbior.formy[g], tekst.utf8));
                else
                    suma += o.zlozone[g];
            } else {
                suma += KOSZTBAJTU * static_cast<double>(bajtykodu(static_cast<std::uint32_t>(-1 - j), tekst.utf8));
            }
        }
        return suma;
    }
    // The run being read (its last unit), and the context of the next
    // letter's case: the uppercase letters in a row before it.
    bool wbiegu = false, poczatek = true, zdanie = false;
    std::uint32_t przed = ZNAKPOCZATEK;
    int kontekst = WPOCZATKU, wielkich = 0;
    auto jednostka = [&](std::uint32_t u, std::uint32_t kod) {
        if (!wbiegu)
            przed = poczatek ? ZNAKPOCZATEK : ZNAKSTART;
        suma += logznaku(m, przed, u);
        przed = u;
        wbiegu = true;
        zdanie = zdanie || konczyzdanie(kod);
    };
    for (const std::int32_t j : tekst.jednostki) {
        if (j < 0) {
            jednostkikodu(m, static_cast<std::uint32_t>(-1 - j), tekst.utf8, jednostka);
            continue;
        }
        const std::size_t g = obrazformy(o, k, static_cast<std::size_t>(j));
        if (o.symbole[g] == 0) {
            jednostkikodu(m, o.zbior.formy[g], tekst.utf8, jednostka);
            continue;
        }
        if (wbiegu || poczatek) {
            suma += logznaku(m, wbiegu ? przed : ZNAKPOCZATEK, ZNAKKONIEC);
            kontekst = !wbiegu ? WPOCZATKU : zdanie ? POZDANIU : wielkich >= 2 ? POBIEGUWIELKICH : POBIEGU;
        }
        const bool wielka = o.wielkie[g] != 0;
        suma += m.wielkosc[kontekst][wielka ? 0 : 1] + o.zlozone[g];
        wielkich = wielka ? wielkich + 1 : 0;
        kontekst = !wielka ? POMALEJ : wielkich >= 2 ? WWIELKICH : POWIELKIEJ;
        wbiegu = poczatek = zdanie = false;
    }
    if (wbiegu)
        suma += logznaku(m, przed, ZNAKKONIEC);
    return suma;
}

std::vector<double> ocenycyfr(const modeljezyka &model, const ocenyalfabetu &o, const tekstmodelu &tekst)
{
    const auto cyfra = [](std::int32_t j) { return j <= -1 - '0' && j >= -1 - '9'; };
    if (!o.znakistale || o.klucze == 0 || std::none_of(tekst.jednostki.begin(), tekst.jednostki.end(), cyfra))
        return {};
    for (std::uint32_t c = '0'; c <= '9'; ++c)
        if (numerformy(o.zbior, c) >= 0)
            return {};
    std::vector<double> wynik(10, 0.0);
    // Only the runs that hold a digit change: each scored as ocenaznakow
    // scores it (from its start to its end, or the text's), its digits
    // shifted back by d.
    const modelznakow &m = model.znaki;
    const std::size_t n = tekst.jednostki.size();
    auto litera = [&](std::size_t i) {
        const std::int32_t j = tekst.jednostki[i];
        return j >= 0 && o.symbole[obrazformy(o, 0, static_cast<std::size_t>(j))] != 0;
    };
    for (std::size_t i = 0; i < n;) {
        if (litera(i)) {
            ++i;
            continue;
        }
        std::size_t k = i;
        bool zcyfra = false;
        while (k < n && !litera(k))
            zcyfra = cyfra(tekst.jednostki[k++]) || zcyfra;
        if (zcyfra && m.jest) {
            auto koszt = [&](int d) {
                double suma = 0;
                std::uint32_t przed = i == 0 ? ZNAKPOCZATEK : ZNAKSTART;
                for (std::size_t x = i; x < k; ++x) {
                    std::int32_t j = tekst.jednostki[x];
                    std::uint32_t kod = j < 0 ? static_cast<std::uint32_t>(-1 - j)
                                              : o.zbior.formy[obrazformy(o, 0, static_cast<std::size_t>(j))];
                    if (cyfra(j))
                        kod = '0' + (kod - '0' + 10 - static_cast<std::uint32_t>(d)) % 10;
                    jednostkikodu(m, kod, tekst.utf8, [&](std::uint32_t u, std::uint32_t) {
                        suma += logznaku(m, przed, u);
                        przed = u;
                    });
                }
                return suma + logznaku(m, przed, ZNAKKONIEC);
            };
            const double bez = koszt(0);
            for (int d = 1; d < 10; ++d)
                wynik[static_cast<std::size_t>(d)] += koszt(d) - bez;
        }
        i = k;
    }
    return wynik;
}

double ocenastalychznakow(const modeljezyka &model, const tekstmodelu &tekst)
{
    double suma = 0;
    for (const std::int32_t j : tekst.jednostki) {
        if (j >= 0)
            continue;
        const auto kod = static_cast<std::uint32_t>(-1 - j);
        if (!model.znaki.jest)
            suma += KOSZTBAJTU * static_cast<double>(bajtykodu(kod, tekst.utf8));
        else
            jednostkikodu(model.znaki, kod, tekst.utf8,
                          [&](std::uint32_t u, std::uint32_t) { suma += model.znaki.pojedyncze[u]; });
    }
    return suma;
}

double ocenaszumu(const modeljezyka &model, const ocenyalfabetu &o, const tekstmodelu &tekst)
{
    // The alphabet's own forms are numbered first.
    const auto formalfabetu = static_cast<std::int32_t>(o.formalfabetu);
    // Each letter's cost, taken once: the same value, subtracted letter by
    // letter as before.
    const double kosztlitery = std::log(static_cast<double>(formalfabetu));
    const modelznakow &m = model.znaki;
    double suma = 0;
    std::int64_t zaliterami = 0, politerze = 0;
    bool wbiegu = false, poczatek = true, poprzedniabylalitera = false;
    std::uint32_t przed = ZNAKPOCZATEK;
    auto jednostka = [&](std::uint32_t u, std::uint32_t) {
        if (!wbiegu)
            przed = poczatek ? ZNAKPOCZATEK : ZNAKSTART;
        suma += logznaku(m, przed, u);
        przed = u;
        wbiegu = true;
    };
    auto inna = [&](std::uint32_t kod) {
        if (poprzedniabylalitera)
            ++zaliterami;
        poprzedniabylalitera = false;
        if (m.jest)
            jednostkikodu(m, kod, tekst.utf8, jednostka);
        else
            suma += KOSZTBAJTU * static_cast<double>(bajtykodu(kod, tekst.utf8));
    };
    for (const std::int32_t j : tekst.jednostki) {
        if (j < 0 || j >= formalfabetu) {
            inna(j < 0 ? static_cast<std::uint32_t>(-1 - j) : o.zbior.formy[static_cast<std::size_t>(j)]);
            continue;
        }
        if (m.jest && (wbiegu || poczatek))
            suma += logznaku(m, wbiegu ? przed : ZNAKPOCZATEK, ZNAKKONIEC);
        if (poprzedniabylalitera)
            ++politerze;
        suma -= kosztlitery;
        poprzedniabylalitera = true;
        wbiegu = poczatek = false;
    }
    if (m.jest && wbiegu)
        suma += logznaku(m, przed, ZNAKKONIEC);
    // After a letter, another or a run, as often as here.
    const auto razem = static_cast<double>(zaliterami + politerze);
    for (const std::int64_t n : {zaliterami, politerze})
        if (n > 0)
            suma += static_cast<double>(n) * std::log(static_cast<double>(n) / razem);
    return suma;
}

namespace {

// The sequence of symbols that the model scores for the key.
void ciagklucza(const ocenyalfabetu &o, const tekstmodelu &tekst, std::int32_t klucz, std::vector<symbol> &ciag)
{
    const auto k = static_cast<std::size_t>(klucz);
    ciag.clear();
    ciag.reserve(tekst.formy.size());
    for (std::int16_t forma : tekst.formy) {
        const symbol s = forma >= 0 ? o.symbole[obrazformy(o, k, static_cast<std::size_t>(forma))] : symbol{0};
        if (s != 0 || ciag.empty() || ciag.back() != 0)
            ciag.push_back(s);
    }
}

} // namespace

double ocenaklucza(const modeljezyka &model, const ocenyalfabetu &o, const tekstmodelu &tekst, std::int32_t klucz)
{
    std::vector<symbol> ciag;
    ciagklucza(o, tekst, klucz, ciag);
    return logprawdopodobienstwo(model, ciag.data(), ciag.size()) + ocenaznakow(model, o, tekst, klucz);
}

std::vector<double> ocenklucze(const modeljezyka &model, const ocenyalfabetu &o, const tekstmodelu &tekst)
{
    std::vector<double> oceny;
    const double stale = o.znakistale && o.klucze > 0 ? ocenaznakow(model, o, tekst, 0) : 0.0;
    std::vector<symbol> ciag;
    for (std::size_t k = 0; k < o.klucze; ++k) {
        const auto klucz = static_cast<std::int32_t>(k);
        ciagklucza(o, tekst, klucz, ciag);
        oceny.push_back(logprawdopodobienstwo(model, ciag.data(), ciag.size()) +
                        (o.znakistale ? stale : ocenaznakow(model, o, tekst, klucz)));
    }
    return oceny;
}

std::vector<double> ocenklucze(const modeljezyka &model, const alfabet &a, const zbiorliter &zbior,
                               const tekstmodelu &tekst)
{
    return ocenklucze(model, przygotuj(model, a, zbior), tekst);
}

std::vector<double> ocenywstepne(const ocenyalfabetu &o, const std::vector<double> &pary, int symbole,
                                 const tekstmodelu &tekst)
{
    const auto ile = static_cast<std::size_t>(symbole);
    const std::size_t klucze = o.klucze;
    std::vector<double> wstepne(klucze, 0.0);
    // Where each key's previous symbol's row begins. As ciagklucza's
    // sequence: a run of boundaries is one, and the first unit always is one.
    // Each step chooses what to add rather than branches on it, since the
    // keys differ at random: adding 0 leaves a sum that is never -0 as it is.
    std::vector<std::uint32_t> wiersz(klucze, 0);
    double *w = wstepne.data();
    std::uint32_t *poprzedni = wiersz.data();
    const double *p = pary.data();
    const auto wiersze = static_cast<std::uint32_t>(ile);
    std::vector<symbol> staly(klucze);
    std::vector<double> stalykoszt(klucze);
    for (std::size_t i = 1; i < tekst.formy.size(); ++i) {
        const std::int16_t forma = tekst.formy[i];
        if (forma < 0) {
            for (std::size_t k = 0; k < klucze; ++k) {
                const double d = p[poprzedni[k]];
                w[k] += poprzedni[k] != 0 ? d : 0.0;
                poprzedni[k] = 0;
            }
            continue;
        }
        // A form of the ring: its run of images; any other, itself under
        // every key.
        const auto f = static_cast<std::size_t>(forma);
        const symbol *obraz = staly.data();
        const double *koszt = stalykoszt.data();
        if (f < o.poczatki.size()) {
            obraz = &o.symbolekolumn[o.poczatki[f]];
            koszt = &o.kosztykolumn[o.poczatki[f]];
        } else {
            std::fill(staly.begin(), staly.end(), o.symbole[f]);
            std::fill(stalykoszt.begin(), stalykoszt.end(), o.kosztobrazu[f]);
        }
        if (o.wszystkieliterami) {
            // Every unit a letter and free of cost: nothing to decide.
            for (std::size_t k = 0; k < klucze; ++k) {
                const std::uint32_t s = obraz[k];
                w[k] += p[poprzedni[k] + s];
                poprzedni[k] = s * wiersze;
            }
            continue;
        }
        for (std::size_t k = 0; k < klucze; ++k) {
            const std::uint32_t s = obraz[k];
            const double d = p[poprzedni[k] + s];
            w[k] += koszt[k];
            w[k] += (s | poprzedni[k]) != 0 ? d : 0.0;
            poprzedni[k] = s * wiersze;
        }
    }
    return wstepne;
}

std::vector<double> ocenwybraneklucze(const modeljezyka &model, const ocenyalfabetu &o, const tekstmodelu &tekst,
                                      const std::vector<bool> &wybrane, pamiecocen &pamiec)
{
    std::vector<double> oceny(wybrane.size(), NAN);
    std::vector<symbol> ciag;
    std::string klucz;
    double stale = NAN;
    for (std::size_t k = 0; k < wybrane.size(); ++k) {
        if (!wybrane[k])
            continue;
        const auto numer = static_cast<std::int32_t>(k);
        ciagklucza(o, tekst, numer, ciag);
        const modeljezyka *adres = &model;
        klucz.assign(reinterpret_cast<const char *>(&adres), sizeof adres);
        klucz.append(reinterpret_cast<const char *>(ciag.data()), ciag.size());
        auto znany = pamiec.oceny.find(klucz);
        if (znany == pamiec.oceny.end())
            znany = pamiec.oceny.emplace(klucz, logprawdopodobienstwo(model, ciag.data(), ciag.size())).first;
        if (!o.znakistale)
            oceny[k] = znany->second + ocenaznakow(model, o, tekst, numer);
        else {
            if (std::isnan(stale))
                stale = ocenaznakow(model, o, tekst, numer);
            oceny[k] = znany->second + stale;
        }
    }
    return oceny;
}

std::int32_t najlepszyklucz(const std::vector<double> &oceny)
{
    std::size_t najlepszy = 0;
    for (std::size_t k = 1; k < oceny.size(); ++k)
        if (oceny[k] > oceny[najlepszy])
            najlepszy = k;
    return static_cast<std::int32_t>(najlepszy);
}

std::vector<double> pewnosci(const std::vector<double> &oceny)
{
    if (oceny.empty())
        return {};
    const double najwieksza = *std::max_element(oceny.begin(), oceny.end());
    std::vector<double> wynik(oceny.size());
    double suma = 0;
    for (std::size_t k = 0; k < oceny.size(); ++k)
        suma += wynik[k] = std::exp(oceny[k] - najwieksza);
    for (double &p : wynik)
        p = 100.0 * p / suma;
    return wynik;
}
