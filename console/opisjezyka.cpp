// Messages about language files: refusals and warnings, each naming the line
// and showing the form it is about.
#include "console/opisjezyka.h"

#include "console/tlumaczenie.h"
#include "console/widoczne.h"
#include "language/utf8.h"

#include <cstdio>
#include <cstring>

namespace {

// A form as its file writes it, quoted, with control bytes escaped.
std::string pokazforme(std::uint32_t forma, bool utf8)
{
    const std::string bajty = utf8 ? zakodujznak(forma) : std::string(1, static_cast<char>(forma));
    return "'" + widocznanazwa(bajty) + "'";
}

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
        return gdzie + sformatuj(ngettext("wiecej niz %d liter", "wiecej niz %d liter", MAKSLITER), MAKSLITER) +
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
    }
    return {};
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
    const std::string wiersz = "cezar: " + widocznanazwa(sciezka) + ": " + opisodmowy(stan, utf8) +
                               (dopisek.empty() ? "" : "; " + dopisek) + "\n";
    std::fputs(wiersz.c_str(), stderr);
}
