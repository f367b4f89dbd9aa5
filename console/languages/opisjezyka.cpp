// Messages about language files: refusals and warnings, each naming the line
// and showing the form it is about, and the letters a file leaves unshifted.
#include "console/languages/opisjezyka.h"

#include "console/io/komunikat.h"
#include "console/io/tlumaczenie.h"
#include "console/io/widoczne.h"
#include "language/alfabetzargumentu.h"
#include "language/utf8.h"
#include "language/wielkosc.h"

#include <cstdio>
#include <cstring>

std::string pokazforme(std::uint32_t forma, bool utf8)
{
    const std::string bajty = utf8 ? zakodujznak(forma) : std::string(1, static_cast<char>(forma));
    return "'" + widocznanazwa(bajty) + "'";
}

namespace {

std::string wwierszu(int wiersz)
{
    // TRANSLATORS: the start of a message about a line of a language file.
    return sformatuj(_("wiersz %d: "), wiersz);
}

std::string opisuwagi(const uwagajezyka &u, bool utf8)
{
    const std::string gdzie = wwierszu(u.wiersz);
    // TRANSLATORS: said after a warning when the loader stopped there.
    const std::string pominieta = _("; reszta pliku pominieta");
    switch (u.rodzaj) {
    case rodzajuwagi::BRAKDUZEJ:
        return gdzie + _("niepelny wpis, bez wielkiej litery i wagi");
    case rodzajuwagi::ZLADUZA:
        return gdzie + _("wielka litera nie jest znakiem UTF-8") + pominieta;
    case rodzajuwagi::BRAKWAGI:
        return gdzie + _("niepelny wpis, bez wagi");
    case rodzajuwagi::ZLAWAGA:
        return gdzie + _("waga nie jest liczba calkowita 32-bitowa") + pominieta;
    case rodzajuwagi::ZLAMALA:
        return gdzie + _("mala litera nie jest znakiem UTF-8") + pominieta;
    case rodzajuwagi::NADMIAR:
        return gdzie + sformatuj(tlumaczn("wiecej niz %d liter", "wiecej niz %d liter", MAKSLITER), MAKSLITER) +
               pominieta;
    case rodzajuwagi::SUMAWAG:
        return sformatuj(_("wagi sumuja sie do %lld, a nie do okolo 10000"), static_cast<long long>(u.liczba));
    case rodzajuwagi::NIELITERA: {
        const std::string forma = pokazforme(u.forma, utf8);
        // TRANSLATORS: %s is the character in quotes.
        std::string opis = gdzie + sformatuj(_("%s to cyfra, znak interpunkcyjny albo sterujacy, nie litera"),
                                             forma.c_str());
        if (u.liczba > 1)
            opis += sformatuj(_("; takich liter: %lld"), static_cast<long long>(u.liczba));
        return opis;
    }
    }
    return {};
}

// A ring of letters of one form and of two, the letter that differs named
// first: its place and the other letter's as `miejsce` writes them.
std::string opiswielkosci(const stanjezyka &stan, bool utf8, const std::string &miejsce,
                          const std::string &miejsceinnej)
{
    const std::string forma = pokazforme(stan.forma, utf8), inna = pokazforme(stan.inna, utf8);
    // TRANSLATORS: the first %s is a letter in quotes and the place where it
    // stands, the second another letter and its place.
    return sformatuj(stan.jednaforma
                         ? _("%s%s ma jedna forme, a %s%s dwie: szyfr zamienialby dwie formy w jedna i nie dalby "
                             "sie odwrocic")
                         : _("%s%s ma dwie formy, a %s%s jedna: szyfr zamienialby dwie formy w jedna i nie dalby "
                             "sie odwrocic"),
                     forma.c_str(), miejsce.c_str(), inna.c_str(), miejsceinnej.c_str());
}

} // namespace

std::string opisodmowy(const stanjezyka &stan, bool utf8)
{
    switch (stan.odmowa) {
    case odmowajezyka::ZADNA:
        break;
    case odmowajezyka::ODCZYT:
        return std::strerror(stan.bladodczytu);
    case odmowajezyka::NIEZWYKLY:
        return _("nie jest zwyklym plikiem (to potok, gniazdo albo urzadzenie)");
    case odmowajezyka::BEZLITER:
        return _("nie ma w nim zadnej litery");
    case odmowajezyka::JEDNALITERA:
        return _("ma tylko jedna litere: zadne przesuniecie nie zmieniloby tekstu");
    case odmowajezyka::POWTORZENIE: {
        const std::string forma = pokazforme(stan.forma, utf8);
        // TRANSLATORS: %s is a letter in quotes, %d the line where it stood first.
        return wwierszu(stan.wiersz) +
               sformatuj(stan.pierwszamala
                             ? _("%s stoi juz w wierszu %d jako mala litera; takiego szyfru nie da sie odwrocic")
                             : _("%s stoi juz w wierszu %d jako wielka litera; takiego szyfru nie da sie odwrocic"),
                         forma.c_str(), stan.wierszpierwszej);
    }
    case odmowajezyka::WIELKOSC: {
        // TRANSLATORS: where a letter of a language file stands.
        std::string opis = opiswielkosci(stan, utf8, "", sformatuj(_(" z wiersza %d"), stan.wierszpierwszej));
        const std::uint32_t wielka = utf8 ? wielkadlamalej(stan.forma) : stan.forma;
        if (!stan.jednaforma)
            opis += _("; daj jej jedna forme, jak pozostalym literom");
        else if (wielka != stan.forma)
            opis += sformatuj(_("; daj jej wielka forme %s albo kazdej literze jedna forme"),
                              pokazforme(wielka, utf8).c_str());
        else
            opis += _("; daj kazdej literze jedna forme (mala i wielka te sama): wielkie litery tekstu zostana "
                      "wtedy jak byly");
        return wwierszu(stan.wiersz) + opis;
    }
    }
    return {};
}

std::string opisodmowyliter(const stanjezyka &stan, const alfabet &a, bool podzielony, bool dwukropek)
{
    std::string opis;
    // TRANSLATORS: where a letter of those given with -a stands, from 1.
    auto litera = [](int numer) { return sformatuj(_(" (litera %d)"), numer); };
    switch (stan.odmowa) {
    case odmowajezyka::WIELKOSC:
        opis = opiswielkosci(stan, a.utf8, litera(stan.wiersz), litera(stan.wierszpierwszej));
        break;
    case odmowajezyka::POWTORZENIE: {
        const std::string forma = pokazforme(stan.forma, a.utf8);
        // TRANSLATORS: %s is a letter in quotes, %d its place among the letters given.
        opis = sformatuj(stan.pierwszamala ? _("%s stoi juz jako litera %d (mala); takiego szyfru nie da sie odwrocic")
                                           : _("%s stoi juz jako litera %d (wielka); takiego szyfru nie da sie odwrocic"),
                         forma.c_str(), stan.wierszpierwszej);
        break;
    }
    default:
        return opisodmowy(stan, a.utf8);
    }
    // A ring of these letters as they were typed, every one its own
    // uppercase, is what a ring of punctuation or digits needs.
    const std::string bezwielkosci = podzielony ? std::string() : zapisbezwielkosci(a);
    if (!bezwielkosci.empty())
        // TRANSLATORS: %s is an argument for -a to copy.
        opis += sformatuj(_("; te litery bez wielkosci (wielkie litery tekstu zostaja jak byly): %s"),
                          widocznanazwa(bezwielkosci).c_str());
    if (dwukropek && !podzielony)
        opis += _("; ':' dzieli male:DUZE tylko w srodku, miedzy tyle samo liter");
    return opis;
}

std::vector<std::string> opisyuwag(const stanjezyka &stan, bool utf8)
{
    std::vector<std::string> opisy;
    for (const uwagajezyka &u : stan.uwagi)
        opisy.push_back(sformatuj(_("ostrzezenie: %s"), opisuwagi(u, utf8).c_str()));
    return opisy;
}

void zglosodmowe(const std::string &sciezka, const stanjezyka &stan, bool utf8,
                 const std::string &dopisek)
{
    std::fflush(stdout);
    zglos(widocznanazwa(sciezka) + ": " + opisodmowy(stan, utf8) + (dopisek.empty() ? "" : "; " + dopisek));
}

std::string opispominietych(const std::string &uzyty, const pominiete &p, const std::string &pelny)
{
    std::string litery;
    for (const std::uint32_t forma : p.formy)
        litery += (litery.empty() ? "" : ", ") +
                  widocznanazwa(p.pelny.utf8 ? zakodujznak(forma) : std::string(1, static_cast<char>(forma)));
    return sformatuj(_("%s nie przesuwa liter: %s (zostaja jak byly); przesuwa je %s"),
                     widocznanazwa(uzyty).c_str(), litery.c_str(), widocznanazwa(pelny).c_str());
}
