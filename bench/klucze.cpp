// For the accuracy tables: reads one ciphertext a line from standard input
// and writes, for each, the key that the menu's rule finds and the key that
// the n-gram model finds ("-" when there is no model), the way cezar
// kryptoanaliza -j scores a text, so that thousands of snippets need one
// process. Usage: cezar_klucze ALFABET.txt [MODEL.ngramy]
#include "cryptanalysis/odleglosci.h"
#include "cryptanalysis/model.h"
#include "cryptanalysis/ocena.h"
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
    wczytajjezyk(argv[1]);
    modeljezyka model;
    const bool zmodelem = argc > 2 && wczytajmodel(argv[2], model).stan == stanmodelu::WCZYTANY;
    const zbiorliter zbior = zbierzlitery(jezyk);
    std::string wiersz;
    while (std::getline(std::cin, wiersz)) {
        const std::int32_t punkty = najblizszyklucz(policzodleglosci(jezyk, wiersz));
        if (zmodelem)
            std::printf("%" PRId32 " %" PRId32 "\n", punkty,
                        najlepszyklucz(ocenklucze(model, jezyk, zbior, naformy(wiersz, zbior))));
        else
            std::printf("%" PRId32 " -\n", punkty);
    }
    return 0;
}
