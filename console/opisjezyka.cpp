// Messages about language files: refusals and warnings, each naming the line
// and showing the form it is about.
#include "console/opisjezyka.h"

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
    return "wiersz " + std::to_string(wiersz) + ": ";
}

std::string opisuwagi(const uwagajezyka &u, bool utf8)
{
    const std::string gdzie = wwierszu(u.wiersz);
    const char *pominieta = "; reszta pliku pominieta";
    switch (u.rodzaj) {
    case rodzajuwagi::BRAKDUZEJ:
        return gdzie + "niepelny wpis, bez wielkiej litery i wagi";
    case rodzajuwagi::ZLADUZA:
        return gdzie + "wielka litera nie jest znakiem UTF-8" + pominieta;
    case rodzajuwagi::BRAKWAGI:
        return gdzie + "niepelny wpis, bez wagi";
    case rodzajuwagi::ZLAWAGA:
        return gdzie + "waga nie jest liczba calkowita 32-bitowa" + pominieta;
    case rodzajuwagi::ZLAMALA:
        return gdzie + "mala litera nie jest znakiem UTF-8" + pominieta;
    case rodzajuwagi::NADMIAR:
        return gdzie + "wiecej niz " + std::to_string(MAKSLITER) + " liter" + pominieta;
    case rodzajuwagi::SUMAWAG:
        return "wagi sumuja sie do " + std::to_string(u.liczba) + ", a nie do okolo 10000";
    case rodzajuwagi::NIELITERA:
        return gdzie + pokazforme(u.forma, utf8) +
               " to cyfra, znak interpunkcyjny albo sterujacy, nie litera" +
               (u.liczba > 1 ? "; takich liter: " + std::to_string(u.liczba) : "");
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
        return "nie jest zwyklym plikiem (to potok, gniazdo albo urzadzenie)";
    case odmowajezyka::BEZLITER:
        return "nie ma w nim zadnej litery";
    case odmowajezyka::JEDNALITERA:
        return "ma tylko jedna litere: zadne przesuniecie nie zmieniloby tekstu";
    case odmowajezyka::POWTORZENIE:
        return wwierszu(stan.wiersz) + pokazforme(stan.forma, utf8) + " stoi juz w wierszu " +
               std::to_string(stan.wierszpierwszej) + " jako " +
               (stan.pierwszamala ? "mala" : "wielka") +
               " litera; takiego szyfru nie da sie odwrocic";
    }
    return {};
}

std::vector<std::string> opisyuwag(const stanjezyka &stan, bool utf8)
{
    std::vector<std::string> opisy;
    for (const uwagajezyka &u : stan.uwagi)
        opisy.push_back("ostrzezenie: " + opisuwagi(u, utf8));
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
