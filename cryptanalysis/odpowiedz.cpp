// The posterior of the best candidate with noise among the hypotheses, and
// its decryption's place among real texts by the model's calibration.
#include "cryptanalysis/odpowiedz.h"

#include "cryptanalysis/ocena.h"

#include <algorithm>
#include <cmath>

namespace {

tekstmodelu tekstnajlepszego(const jezykdolamania &j, const wynikjezyka &o, const std::string &probka)
{
    if (o.zmodelu)
        return naformy(probka, zbiorocen(*j.model, j.litery));
    return naformy(probka, zbiorocen(modelzwag(j.litery), j.litery));
}

int ileliter(const tekstmodelu &tekst)
{
    return static_cast<int>(std::count_if(tekst.formy.begin(), tekst.formy.end(),
                                          [](std::int16_t f) { return f >= 0; }));
}

} // namespace

double ocenaszumu(const tekstmodelu &tekst, int ileliter)
{
    // Word boundaries as often as this text has them (the rate that suits
    // noise best: random bytes have far more than text), the letters equally
    // likely in between.
    const auto litery = std::count_if(tekst.formy.begin(), tekst.formy.end(), [](std::int16_t f) { return f >= 0; });
    const auto granice = static_cast<double>(static_cast<std::ptrdiff_t>(tekst.formy.size()) - litery);
    const double czestosc = granice / static_cast<double>(tekst.formy.size());
    const double litera = std::log((1.0 - czestosc) / std::max(ileliter, 1));
    return (litery > 0 ? static_cast<double>(litery) * litera : 0.0) + granice * std::log(czestosc) +
           static_cast<double>(tekst.pozaliterami) * std::log(1.0 / 256);
}

odpowiedz ocenodpowiedz(const std::vector<jezykdolamania> &jezyki, const wyniklamania &wynik,
                        const std::string &probka)
{
    odpowiedz w;
    const jezykdolamania &j = jezyki[wynik.najlepszy];
    const wynikjezyka &najlepszy = wynik.wyniki[wynik.najlepszy];
    const tekstmodelu tekst = tekstnajlepszego(j, najlepszy, probka);
    w.litery = ileliter(tekst);
    const double szum = ocenaszumu(tekst, j.litery.ile);

    // Every score against the best one's, so that no exponent overflows:
    // each key of a model as the language scores it (its log-probability and
    // the same cost of the bytes that are no letters), an alphabet of the
    // letter frequencies by its one key, its other keys as none.
    double kandydaci = 0, suma = 0;
    for (std::size_t i = 0; i < wynik.wyniki.size(); ++i) {
        const wynikjezyka &o = wynik.wyniki[i];
        kandydaci += std::max(jezyki[i].litery.ile, 1);
        if (!o.zmodelu) {
            suma += std::exp(o.wynik - najlepszy.wynik);
            continue;
        }
        const double przesuniecie = o.wynik - o.oceny[static_cast<std::size_t>(o.klucz)];
        for (double ocena : o.oceny)
            suma += std::exp(ocena + przesuniecie - najlepszy.wynik);
    }
    // Noise's weight is that of all candidates together.
    const double zszumu = kandydaci * std::exp(std::min(szum - najlepszy.wynik, 700.0));
    w.pewnosc = 100.0 / (suma + zszumu);
    w.pewnoscszumu = 100.0 * zszumu / (suma + zszumu);
    // The letter frequencies' model of single letters is too weak to judge a
    // text by. By a model, nothing fits when noise is likelier than all
    // candidates together (random bytes with two letters of some alphabet
    // in them, whatever those two letters' fit), and, when the model is
    // calibrated, also when the decryption fits too poorly.
    w.pasuje = !najlepszy.zmodelu || w.pewnoscszumu < 50.0;

    if (najlepszy.zmodelu && j.model->skalibrowany && w.litery > 0) {
        const double n = w.litery;
        const double naliterze = najlepszy.oceny[static_cast<std::size_t>(najlepszy.klucz)] / n;
        const double srednia = j.model->sredniazn + j.model->poprawkazn / n;
        const double z = (naliterze - srednia) * std::sqrt(n) / j.model->rozrzut;
        w.mamiare = true;
        w.dopasowanie = 50.0 * std::erfc(-z / std::sqrt(2.0));
        // Held-out text shares its corpus's subjects and style, so that real
        // text from elsewhere can lie far below it by the spread (a solemn
        // Greek declaration, Czech with its marks read over 26 letters):
        // it fails only when it is also far below per letter, where random
        // letters lie.
        w.pasuje = w.pasuje && (w.dopasowanie >= PROGDOPASOWANIA || naliterze >= srednia - ODSTEPDOPASOWANIA);
    }
    return w;
}

void nadajpewnosci(std::vector<kandydat> &lista, const odpowiedz &odp)
{
    if (lista.empty())
        return;
    const double najlepszy = lista.front().wynik;
    for (kandydat &k : lista)
        if (k.mapewnosc)
            k.pewnosc = odp.pewnosc * std::exp(k.wynik - najlepszy);
}

wyniklamania zlamiocen(const std::vector<jezykdolamania> &jezyki, const przygotowanie &prz, const histogramtekstu &h,
                       const std::string &probka, metodaoceny metoda, bool wybrane, odpowiedz &odp, bool &kazdy)
{
    wyniklamania wynik = zlamszyfr(jezyki, prz, h, probka, metoda, wybrane);
    kazdy = !wybrane;
    if (!wynik.jest)
        return wynik;
    odp = ocenodpowiedz(jezyki, wynik, probka);
    if (wybrane && !odp.pasuje) {
        wynik = zlamszyfr(jezyki, prz, h, probka, metoda, false);
        odp = ocenodpowiedz(jezyki, wynik, probka);
        kazdy = true;
    }
    return wynik;
}
