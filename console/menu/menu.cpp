// The menu loop: it owns the run's text, language path and key, and the
// console its dialogues talk through, and turns each choice into its dialogue
// until the user chooses 0 or the input ends.
#include "console/menu/menu.h"

#include "console/menu/dialogi.h"

int prowadzmenu(const miejscajezykow &m, stanwejscia &wejscie, stanwyjscia &wyjscie)
{
    rozmowa r{wejscie, wyjscie, m};
    std::string tekst, sciezka;
    std::int32_t klucz = 0, wybor = 0;
    for (;;) {
        wypisz(r.wyjscie, "Wybierz opcje:\n1.Szyfruj.\n2.Odszyfruj.\n3.Kryptoanaliza.\n0.Wyjscie.\n");
        wynikliczby odczyt = wczytajliczbe(r.wejscie, r.wyjscie, wybor);
        if (odczyt == KONIECDANYCH)
            return 0;
        if (odczyt == NIELICZBA)
            continue;

        bool dalej = true;
        switch (wybor) {
        case 0:
            return 0;
        case 1:
            dalej = dialogszyfrowania(r, tekst, sciezka, klucz);
            break;
        case 2:
            dalej = dialogodszyfrowania(r, tekst, sciezka, klucz);
            break;
        case 3:
            dalej = dialogkryptoanalizy(r, tekst, sciezka, klucz);
            break;
        default:
            break;
        }
        if (!dalej)
            return 0;
    }
}
