// For the accuracy tables and the calibration: reads one ciphertext a line
// from standard input and writes, for each, the answer of cezar kryptoanaliza
// given the same arguments, through the same functions, so that thousands of
// snippets need one process: a line of tab-separated fields, the alphabet
// named, the key, the text's log-odds against the other readings and its
// probability, the language's code, log-odds and probability, 1 when it
// fits (else 0), the letters, the text's and the language's log-odds
// against noise, and the line decrypted (its tabs as they are: it is the
// last field).
// Usage: cezar_werdykty [kryptoanaliza's options, e.g. -d DANE -j JEZYK]
#include "cipher/przeklad.h"
#include "console/commands/kryptoanaliza.h"
#include "console/languages/modelezplikow.h"
#include "console/commands/polecenia.h"
#include "console/io/tlumaczenie.h"
#include "cryptanalysis/histogram.h"
#include "cryptanalysis/odpowiedz.h"
#include "cryptanalysis/probka.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
    std::vector<std::string> argumenty{"kryptoanaliza"};
    argumenty.insert(argumenty.end(), argv + 1, argv + argc);
    polecenie p;
    if (const std::string blad = rozpoznajpolecenie(argumenty, p); !blad.empty()) {
        std::fprintf(stderr, "cezar_werdykty: %s\n", blad.c_str());
        return 2;
    }
    const miejscajezykow miejsca = p.makatalog ? miejscawkatalogu(p.katalog) : miejscadomyslne();
    std::vector<znalezionyjezyk> znalezione;
    std::vector<jezykdolamania> jezyki;
    bool jedenplik = false;
    modelewczytane modele;
    if (!zbierzjezyki(p, miejsca, znalezione, jezyki, jedenplik))
        return 1;
    if (p.metoda != metodaoceny::PUNKTY)
        jezyki = dobierzmodeleplikow(p, miejsca, znalezione, jezyki, modele);
    const przygotowanie prz = przygotujlamanie(jezyki, p.metoda, true);
    std::string wiersz, tekst;
    while (std::getline(std::cin, wiersz)) {
        // Each snippet as a user gives it, echoed with its line break.
        wiersz += '\n';
        histogramtekstu h;
        dodajdohistogramu(h, wiersz.data(), wiersz.size());
        zakonczhistogram(h);
        const std::string probka = probkatekstu(wiersz);
        odpowiedz o;
        bool kazdy = false;
        if (!maliteryktoregos(prz, probka)) {
            std::printf("-\t0\t0\t0\t-\t0\t0\t1\t0\t0\t0\t");
            std::fwrite(wiersz.data(), 1, wiersz.size(), stdout);
            continue;
        }
        const wyniklamania w =
            zlamiocen(jezyki, prz, h, probka, p.metoda, true, doczytywaniemodeli(modele), o, kazdy);
        tekst.clear();
        przeloz(zbudujprzeklad(jezyki[o.jezyk].litery, o.klucz, true, o.cyfry), wiersz.data(), wiersz.size(), true,
                tekst);
        // One answer a line, whatever the decryption made of the break.
        if (tekst.empty() || tekst.back() != '\n')
            tekst += '\n';
        std::printf("%s\t%d\t%.4f\t%.3f\t%s\t%.4f\t%.3f\t%d\t%d\t%.4f\t%.4f\t", jezyki[o.jezyk].nazwa.c_str(),
                    static_cast<int>(o.klucz), o.logszans, o.pewnosc, o.kodjezyka.empty() ? "-" : o.kodjezyka.c_str(),
                    o.logszansjezyka, o.pewnoscjezyka, o.pasuje ? 1 : 0, o.litery, o.logszansszumu,
                    o.logszansjezykaszumu);
        // The decryption's bytes as they are, a NUL among them too.
        std::fwrite(tekst.data(), 1, tekst.size(), stdout);
        (void)w;
    }
    return 0;
}
