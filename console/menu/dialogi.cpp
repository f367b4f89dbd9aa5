// The encryption, decryption and cryptanalysis dialogues and the prompts they
// share: the text, the language (asked until its file exists and can be
// used) and the key.
#include "console/menu/dialogi.h"

#include "language/jezyk.h"
#include "cryptanalysis/histogram.h"
#include "cryptanalysis/znajdzklucz.h"
#include "console/languages/katalogi.h"
#include "console/languages/opisjezyka.h"
#include "console/commands/propozycje.h"
#include "cipher/szyfr.h"
#include "console/io/komunikat.h"
#include "console/io/tlumaczenie.h"
#include "console/io/wejscie.h"
#include "console/io/widoczne.h"
#include "console/io/wyjscie.h"
#include "console/languages/podpowiedzi.h"
#include "console/languages/wyborjezyka.h"
#include "language/pominiete.h"

namespace {

constexpr const char *PYTANIEOTEKST = "\nPODAJ TEKST: ";
constexpr const char *PYTANIEOJEZYKSZYFRU = "\nPODAJ JEZYK W JAKIM ZAPISALES TEKST: ";
constexpr const char *PYTANIEOJEZYKTEKSTU = "\nPODAJ JEZYK W JAKIM JEST ZAPISANY TEKST: ";
constexpr const char *BRAKJEZYKA = "\nDANE NA TEMAT PODANEGO JEZYKA NIE ISTNIEJA!\n";
constexpr const char *PYTANIEOKLUCZ = "\nPODAJ KLUCZ: ";

// Asks for the language until a file exists for the name and loads as an
// alphabet that can be used; znaleziony then holds the file and wczytany
// its letters. A refused file is, to the menu, no language: only a hint at
// a terminal says why, and one for a missing file names those closest to
// the name typed (or, when none is close, every one).
bool podajjezyk(rozmowa &r, const char *pytanie, znalezionyjezyk &znaleziony, alfabet &wczytany)
{
    std::string nazwa;
    for (;;) {
        wypisz(r.wyjscie, pytanie);
        if (!wczytajwiersz(r.wejscie, r.wyjscie, nazwa))
            return false;
        stanjezyka stan;
        // The suggestions are looked for only where someone reads them.
        const wyborjezyka w = wybierzjezyk(r.miejsca, nazwa, czytanienazwy::MENU, wejscieterminalem(r.wejscie));
        if (w.rodzaj == rodzajwyboru::PLIK) {
            znaleziony = w.pliki.front();
            stan = wczytajalfabet(znaleziony.sciezka, wczytany);
            if (stan.odmowa == odmowajezyka::ZADNA)
                return true;
        }
        wypisz(r.wyjscie, BRAKJEZYKA);
        if (!wejscieterminalem(r.wejscie))
            continue;
        if (stan.odmowa != odmowajezyka::ZADNA) {
            podpowiedz(widocznanazwa(znaleziony.sciezka) + ": " + opisodmowy(stan, wczytany.utf8));
            continue;
        }
        podpowiedz(podpowiedzmenu(w));
        podpowiedz(_("nazwe wpisuje sie bez .txt; wielkosc liter i spacje maja znaczenie"));
    }
}

// At a terminal, the hint for after the result: the letters of the text
// typed that the file leaves as they are, where another file of its
// language shifts them; empty when there is none to give.
std::string pominietewtekscie(const rozmowa &r, const std::string &nazwa, const alfabet &uzyty, const std::string &tekst)
{
    znalezionyjezyk pelny;
    alfabet a;
    if (!wejscieterminalem(r.wejscie) || !pelniejszyalfabet(r.miejsca, nazwa, pelny, a))
        return {};
    pominiete p = zacznijpominiete(uzyty, a);
    dodajpominiete(p, tekst.data(), tekst.size());
    return p.formy.empty() ? std::string() : opispominietych(nazwa, p, pelny.nazwa);
}

// Asks for the key until a line holds a number.
bool podajklucz(rozmowa &r, std::int32_t &klucz)
{
    for (;;) {
        wypisz(r.wyjscie, PYTANIEOKLUCZ);
        switch (wczytajliczbe(r.wejscie, r.wyjscie, klucz)) {
        case LICZBA:
            return true;
        case KONIECDANYCH:
            return false;
        case NIELICZBA:
            if (wejscieterminalem(r.wejscie))
                podpowiedz(_("klucz to liczba calkowita, np. 3 albo -3: o tyle miejsc w alfabecie "
                             "przesuwa sie kazda litera"));
            break;
        }
    }
}

using przeksztalcenie = std::string (*)(std::string, std::int32_t);

bool dialogzkluczem(rozmowa &r, const char *pytanieojezyk, przeksztalcenie przeksztalc,
                    const char *zapowiedz, std::string &tekst, std::string &sciezka,
                    std::int32_t &klucz)
{
    wypisz(r.wyjscie, PYTANIEOTEKST);
    // The table checked when the name was given is the one used: the file
    // is not read again after the key, and cannot change in between.
    alfabet wczytany;
    znalezionyjezyk znaleziony;
    if (!wczytajwiersz(r.wejscie, r.wyjscie, tekst) || !podajjezyk(r, pytanieojezyk, znaleziony, wczytany) ||
        !podajklucz(r, klucz))
        return false;
    sciezka = znaleziony.sciezka;
    jezyk = wczytany;
    const std::string uwaga = pominietewtekscie(r, znaleziony.nazwa, wczytany, tekst);
    tekst = przeksztalc(std::move(tekst), klucz);
    wypisz(r.wyjscie, zapowiedz);
    wypisz(r.wyjscie, tekst);
    wypisz(r.wyjscie, "\n");
    if (!uwaga.empty())
        podpowiedz(uwaga);
    wypisz(r.wyjscie, "\n");
    return true;
}

} // namespace

bool dialogszyfrowania(rozmowa &r, std::string &tekst, std::string &sciezka, std::int32_t &klucz)
{
    return dialogzkluczem(r, PYTANIEOJEZYKSZYFRU, szyfruj, "\nZASZYFROWANY TEKST BRZMI: ", tekst,
                          sciezka, klucz);
}

bool dialogodszyfrowania(rozmowa &r, std::string &tekst, std::string &sciezka, std::int32_t &klucz)
{
    return dialogzkluczem(r, PYTANIEOJEZYKTEKSTU, odszyfruj, "\nODSZYFROWANY TEKS BRZMI: ", tekst,
                          sciezka, klucz);
}

bool dialogkryptoanalizy(rozmowa &r, std::string &tekst, std::string &sciezka, std::int32_t &klucz)
{
    wypisz(r.wyjscie, PYTANIEOTEKST);
    alfabet wczytany;
    znalezionyjezyk znaleziony;
    // The text is counted a piece at a time as it is read, while each piece
    // is in cache: the language is not known yet, and the histogram holds
    // what any language's count is made from.
    histogramtekstu h;
    auto policz = [&h](const char *kawalek, std::size_t n) { dodajdohistogramu(h, kawalek, n); };
    if (!wczytajwiersz(r.wejscie, r.wyjscie, tekst, policz) ||
        !podajjezyk(r, PYTANIEOJEZYKTEKSTU, znaleziony, wczytany))
        return false;
    zakonczhistogram(h);
    sciezka = znaleziony.sciezka;
    jezyk = wczytany;
    const std::string uwaga = pominietewtekscie(r, znaleziony.nazwa, wczytany, tekst);
    klucz = znajdzklucz(h);
    tekst = odszyfruj(std::move(tekst), klucz);
    wypisz(r.wyjscie, "\nTEKST ODSZYFROWANY PRAWDOPODOBNIE BRZMI: ");
    wypisz(r.wyjscie, tekst);
    wypisz(r.wyjscie, "\n");
    wypisz(r.wyjscie, "\nUZYTY KLUCZ: ");
    wypiszliczbe(r.wyjscie, klucz);
    wypisz(r.wyjscie, ".\n");
    if (!uwaga.empty())
        podpowiedz(uwaga);
    wypisz(r.wyjscie, "\n");
    return true;
}
