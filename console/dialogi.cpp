// The encryption, decryption and cryptanalysis dialogues and the prompts they
// share: the text, the language (asked until its file exists and can be
// used) and the key.
#include "console/dialogi.h"

#include "language/jezyk.h"
#include "cryptanalysis/znajdzklucz.h"
#include "console/katalogi.h"
#include "console/opisjezyka.h"
#include "cipher/szyfr.h"
#include "console/terminal.h"
#include "console/tlumaczenie.h"
#include "console/wejscie.h"
#include "console/widoczne.h"
#include "console/wyjscie.h"

namespace {

constexpr const char *PYTANIEOTEKST = "\nPODAJ TEKST: ";
constexpr const char *PYTANIEOJEZYKSZYFRU = "\nPODAJ JEZYK W JAKIM ZAPISALES TEKST: ";
constexpr const char *PYTANIEOJEZYKTEKSTU = "\nPODAJ JEZYK W JAKIM JEST ZAPISANY TEKST: ";
constexpr const char *BRAKJEZYKA = "\nDANE NA TEMAT PODANEGO JEZYKA NIE ISTNIEJA!\n";
constexpr const char *PYTANIEOKLUCZ = "\nPODAJ KLUCZ: ";

// Asks for the language until a file exists for the name and loads as an
// alphabet that can be used; sciezka then holds the file's path and
// wczytany its letters. A refused file is, to the menu, no language: only
// a hint at a terminal says why.
bool podajjezyk(const char *pytanie, std::string &sciezka, alfabet &wczytany)
{
    std::string nazwa;
    for (;;) {
        wypisz(pytanie);
        if (!wczytajwiersz(nazwa))
            return false;
        stanjezyka stan;
        znalezionyjezyk znaleziony;
        if (znajdzjezyk(nazwa, znaleziony)) {
            sciezka = znaleziony.sciezka;
            stan = wczytajalfabet(sciezka, wczytany);
            if (stan.odmowa == odmowajezyka::ZADNA)
                return true;
        }
        wypisz(BRAKJEZYKA);
        if (!wejscieterminalem())
            continue;
        if (stan.odmowa != odmowajezyka::ZADNA) {
            podpowiedz(widocznanazwa(sciezka) + ": " + opisodmowy(stan, wczytany.utf8));
            continue;
        }
        podpowiedz(dostepnejezyki());
        podpowiedz(_("nazwe wpisuje sie bez .txt; wielkosc liter i spacje maja znaczenie"));
    }
}

// Asks for the key until a line holds a number.
bool podajklucz(std::int32_t &klucz)
{
    for (;;) {
        wypisz(PYTANIEOKLUCZ);
        switch (wczytajliczbe(klucz)) {
        case LICZBA:
            return true;
        case KONIECDANYCH:
            return false;
        case NIELICZBA:
            if (wejscieterminalem())
                podpowiedz(_("klucz to liczba calkowita, np. 3 albo -3: o tyle miejsc w alfabecie "
                             "przesuwa sie kazda litera"));
            break;
        }
    }
}

using przeksztalcenie = std::string (*)(std::string, std::int32_t);

bool dialogzkluczem(const char *pytanieojezyk, przeksztalcenie przeksztalc,
                    const char *zapowiedz, std::string &tekst, std::string &sciezka,
                    std::int32_t &klucz)
{
    wypisz(PYTANIEOTEKST);
    // The table checked when the name was given is the one used: the file
    // is not read again after the key, and cannot change in between.
    alfabet wczytany;
    if (!wczytajwiersz(tekst) || !podajjezyk(pytanieojezyk, sciezka, wczytany) ||
        !podajklucz(klucz))
        return false;
    jezyk = wczytany;
    tekst = przeksztalc(std::move(tekst), klucz);
    wypisz(zapowiedz);
    wypisz(tekst);
    wypisz("\n\n");
    return true;
}

} // namespace

bool dialogszyfrowania(std::string &tekst, std::string &sciezka, std::int32_t &klucz)
{
    return dialogzkluczem(PYTANIEOJEZYKSZYFRU, szyfruj, "\nZASZYFROWANY TEKST BRZMI: ", tekst,
                          sciezka, klucz);
}

bool dialogodszyfrowania(std::string &tekst, std::string &sciezka, std::int32_t &klucz)
{
    return dialogzkluczem(PYTANIEOJEZYKTEKSTU, odszyfruj, "\nODSZYFROWANY TEKS BRZMI: ", tekst,
                          sciezka, klucz);
}

bool dialogkryptoanalizy(std::string &tekst, std::string &sciezka, std::int32_t &klucz)
{
    wypisz(PYTANIEOTEKST);
    alfabet wczytany;
    if (!wczytajwiersz(tekst) || !podajjezyk(PYTANIEOJEZYKTEKSTU, sciezka, wczytany))
        return false;
    jezyk = wczytany;
    klucz = znajdzklucz(tekst);
    tekst = odszyfruj(std::move(tekst), klucz);
    wypisz("\nTEKST ODSZYFROWANY PRAWDOPODOBNIE BRZMI: ");
    wypisz(tekst);
    wypisz("\n");
    wypisz("\nUZYTY KLUCZ: ");
    wypiszliczbe(klucz);
    wypisz(".\n\n");
    return true;
}
