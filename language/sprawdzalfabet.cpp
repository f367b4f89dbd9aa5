// What makes an alphabet unusable, or suspect: a form that stands twice, a
// letter of one form among letters of two, a digit or punctuation taken for
// a letter, weights far from 10000.
#include "language/sprawdzenie.h"

namespace {

// ASCII beyond the Latin letters is digits, punctuation and controls; in a
// UTF-8 file U+0080..U+009F are controls too, while in a single-byte file
// each byte from 128 up is whatever its code page says, and is left alone.
bool nielitera(std::uint32_t forma, bool utf8)
{
    if (forma < 0x80) {
        const std::uint32_t mala = forma | 0x20;
        return mala < 'a' || mala > 'z';
    }
    return utf8 && forma < 0xA0;
}

// The first form, in file order, that an earlier letter already has; the
// two forms of one letter may be equal. Any repeat leaves a form that the
// shift of one letter writes and that decrypts as another's.
bool znajdzpowtorzenie(const alfabet &a, const miejscaliter &miejsca, stanjezyka &stan)
{
    for (int j = 0; j < a.ile; ++j) {
        for (const bool mala : {true, false}) {
            const std::uint32_t forma = mala ? a.male[j] : a.duze[j];
            for (int i = 0; i < j; ++i) {
                const bool wmalych = a.male[i] == forma;
                if (!wmalych && a.duze[i] != forma)
                    continue;
                stan.odmowa = odmowajezyka::POWTORZENIE;
                stan.forma = forma;
                stan.wiersz = mala || j == miejsca.bezduzej ? miejsca.male[j] : miejsca.duze[j];
                stan.wierszpierwszej = wmalych || i == miejsca.bezduzej ? miejsca.male[i] : miejsca.duze[i];
                stan.pierwszamala = wmalych;
                return true;
            }
        }
    }
    return false;
}

// Whether letter i has two forms. An uppercase form the file lacks is the
// loader's filler, 0, which the cipher shifts as a form like any other: a
// letter whose lowercase form is 0 too has one.
bool dwieformy(const alfabet &a, int i)
{
    return a.male[i] != a.duze[i];
}

// A ring must be all letters of two forms or all of one. A letter of one
// form k places after a letter of two takes both of that letter's forms
// under a shift by k, so that the shift cannot be undone (z and Z of
// a..z0..9 both to 4); the letter named is the first of the fewer kind.
bool znajdzmieszanawielkosc(const alfabet &a, const miejscaliter &miejsca, stanjezyka &stan)
{
    int pierwszadwie = -1, pierwszajedna = -1, dwie = 0;
    for (int i = 0; i < a.ile; ++i) {
        if (dwieformy(a, i)) {
            ++dwie;
            if (pierwszadwie < 0)
                pierwszadwie = i;
        } else if (pierwszajedna < 0) {
            pierwszajedna = i;
        }
    }
    if (pierwszadwie < 0 || pierwszajedna < 0)
        return false;
    const bool jedna = a.ile - dwie <= dwie;
    const int odmienna = jedna ? pierwszajedna : pierwszadwie, inna = jedna ? pierwszadwie : pierwszajedna;
    stan.odmowa = odmowajezyka::WIELKOSC;
    stan.forma = a.male[odmienna];
    stan.wiersz = miejsca.male[odmienna];
    stan.inna = a.male[inna];
    stan.wierszpierwszej = miejsca.male[inna];
    stan.jednaforma = jedna;
    return true;
}

} // namespace

void sprawdzalfabet(const alfabet &a, const miejscaliter &miejsca, stanjezyka &stan)
{
    if (znajdzpowtorzenie(a, miejsca, stan) || znajdzmieszanawielkosc(a, miejsca, stan)) {
        stan.uwagi.clear();
        return;
    }

    uwagajezyka znaki{rodzajuwagi::NIELITERA};
    std::int64_t suma = 0;
    for (int i = 0; i < a.ile; ++i) {
        suma += a.punkty[i];
        // An uppercase form the file lacks is the loader's filler, not a
        // form someone wrote.
        const bool wmalej = nielitera(a.male[i], a.utf8);
        if (!wmalej && (i == miejsca.bezduzej || !nielitera(a.duze[i], a.utf8)))
            continue;
        if (znaki.liczba++ == 0) {
            znaki.wiersz = wmalej ? miejsca.male[i] : miejsca.duze[i];
            znaki.forma = wmalej ? a.male[i] : a.duze[i];
        }
    }
    // A ring without case, ROT47's, holds digits and punctuation on
    // purpose; among letters that have two forms one is most likely a slip.
    // The ring is all of one kind by now, and its first letter is no filler.
    if (znaki.liczba > 0 && a.ile > 1 && a.male[0] != a.duze[0])
        stan.uwagi.insert(stan.uwagi.begin(), znaki);
    if (suma < NAJMNIEJWAG || suma > NAJWIECEJWAG) {
        uwagajezyka u{rodzajuwagi::SUMAWAG};
        u.liczba = suma;
        stan.uwagi.push_back(u);
    }
}
