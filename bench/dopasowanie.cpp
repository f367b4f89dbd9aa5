// For the calibration of the fit and its tables: reads one text a line from
// standard input and writes, for each, its letter units, the log-probability
// of the text as it is (key 0) under the model, and the answer of the key
// search on it as a ciphertext (key, confidence and noise in percent, 1 when
// it fits, else 0), through the same functions as cezar kryptoanaliza -j.
// Usage: cezar_dopasowanie ALFABET.txt MODEL.ngramy
#include "cryptanalysis/histogram.h"
#include "cryptanalysis/lamanie.h"
#include "cryptanalysis/model.h"
#include "cryptanalysis/ocena.h"
#include "cryptanalysis/odpowiedz.h"
#include "language/jezyk.h"

#include <cinttypes>
#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fputs("usage: cezar_dopasowanie ALFABET.txt MODEL.ngramy\n", stderr);
        return 2;
    }
    std::vector<jezykdolamania> jezyki{{argv[1], {}, nullptr}};
    if (wczytajalfabet(argv[1], jezyki[0].litery).odmowa != odmowajezyka::ZADNA) {
        std::fprintf(stderr, "cezar_dopasowanie: %s: refused\n", argv[1]);
        return 1;
    }
    modeljezyka model;
    if (wczytajmodel(argv[2], model).stan != stanmodelu::WCZYTANY) {
        std::fprintf(stderr, "cezar_dopasowanie: %s: no model\n", argv[2]);
        return 1;
    }
    jezyki[0].model = &model;
    const zbiorliter zbior = zbiorocen(model, jezyki[0].litery);
    std::string wiersz;
    while (std::getline(std::cin, wiersz)) {
        const tekstmodelu tekst = naformy(wiersz, zbior);
        histogramtekstu h;
        dodajdohistogramu(h, wiersz.data(), wiersz.size());
        zakonczhistogram(h);
        const wyniklamania wynik = zlamszyfr(jezyki, h, wiersz, metodaoceny::NGRAMY);
        const odpowiedz odp = ocenodpowiedz(jezyki, wynik, wiersz);
        std::printf("%d %.4f %" PRId32 " %.3f %.3f %d\n", odp.litery,
                    ocenaklucza(model, jezyki[0].litery, zbior, tekst, 0), wynik.wyniki[0].klucz, odp.pewnosc,
                    odp.pewnoscszumu, odp.pasuje ? 1 : 0);
    }
    return 0;
}
