// For the accuracy tables: reads one ciphertext a line from standard input
// and writes, for each, the key that the menu's rule finds and the key that
// the n-gram model finds ("-" when there is no model), through the same
// policy as cezar kryptoanaliza -j, so that thousands of snippets need one
// process. Usage: cezar_klucze ALFABET.txt [MODEL.ngramy]
#include "cryptanalysis/histogram.h"
#include "cryptanalysis/lamanie.h"
#include "cryptanalysis/model.h"
#include "language/jezyk.h"

#include <cinttypes>
#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fputs("usage: cezar_klucze ALFABET.txt [MODEL.ngramy]\n", stderr);
        return 2;
    }
    jezykdolamania lamany{argv[1], {}, nullptr};
    if (wczytajalfabet(argv[1], lamany.litery).odmowa != odmowajezyka::ZADNA) {
        std::fprintf(stderr, "cezar_klucze: %s: refused\n", argv[1]);
        return 1;
    }
    modeljezyka model;
    if (argc > 2 && wczytajmodel(argv[2], model).stan == stanmodelu::WCZYTANY)
        lamany.model = &model;
    std::string wiersz;
    while (std::getline(std::cin, wiersz)) {
        histogramtekstu h;
        dodajdohistogramu(h, wiersz.data(), wiersz.size());
        zakonczhistogram(h);
        const std::int32_t punkty = ocenjezyk(lamany, h, wiersz, metodaoceny::PUNKTY).klucz;
        if (lamany.model != nullptr)
            std::printf("%" PRId32 " %" PRId32 "\n", punkty, ocenjezyk(lamany, h, wiersz, metodaoceny::NGRAMY).klucz);
        else
            std::printf("%" PRId32 " -\n", punkty);
    }
    return 0;
}
