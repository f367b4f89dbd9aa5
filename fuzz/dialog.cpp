// Fuzzes the whole dialogue: the input is standard input to the menu loop,
// run in a folder whose dane/ holds a few small languages. The loop must
// return when the input ends. The same bytes, cut at line ends, are also a
// command line for the argument parser, which must accept or refuse them
// consistently, and refuse them in its own words.
#include "console/menu/menu.h"
#include "console/commands/polecenia.h"
#include "console/io/wejscie.h"
#include "console/io/widoczne.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string katalog, wejscie;

void zapisz(const char *sciezka, const char *tresc)
{
    std::FILE *plik = std::fopen(sciezka, "wb");
    if (plik == nullptr)
        std::abort();
    std::fputs(tresc, plik);
    std::fclose(plik);
}

void sprawdzargumenty(const std::uint8_t *dane, std::size_t ile)
{
    std::vector<std::string> argumenty(1);
    for (std::size_t i = 0; i < ile; ++i) {
        if (dane[i] == '\n')
            argumenty.emplace_back();
        else
            argumenty.back() += static_cast<char>(dane[i]);
    }
    polecenie p;
    const std::string blad = rozpoznajpolecenie(argumenty, p);
    // A usage error is the program's own, never CLI11's English behind the
    // fallback, and shows what was typed with its control characters escaped.
    if (blad == "nie mozna odczytac argumentow" || widocznanazwa(blad) != blad)
        std::abort();
    if (!blad.empty())
        return;
    const bool zkluczem = p.rodzaj == rodzajpolecenia::SZYFRUJ || p.rodzaj == rodzajpolecenia::ODSZYFRUJ;
    std::int32_t klucz = 0;
    // A job with a key has its language or alphabet, and its key reads back
    // the same.
    if (zkluczem && ((!p.majezyk && !p.maalfabet) || !czytajklucz(std::to_string(p.klucz), klucz) || klucz != p.klucz))
        std::abort();
    if (p.rodzaj == rodzajpolecenia::MENU && !p.pliki.empty())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    if (std::freopen("/dev/null", "w", stdout) == nullptr)
        std::abort();
    char wzor[] = "/tmp/cezar-fuzz-XXXXXX";
    if (mkdtemp(wzor) == nullptr || chdir(wzor) != 0 || mkdir("dane", 0755) != 0 ||
        mkdir("dane/katalog.txt", 0755) != 0)
        std::abort();
    zapisz("dane/abc.txt", "a A 5000\nb B 3000\nc C 2000\n");
    zapisz("dane/powtorzenia.txt", "a A 10\nb a 20\nA b 30\nB B 40\n");
    zapisz("dane/urwany.txt", "a A 5000\nb B x\nc C 1\n");
    zapisz("dane/pusty.txt", "");
    zapisz("dane/polski8.txt", "a A 900\n\xc4\x85 \xc4\x84 100\nb B 200\n\xc5\xbc \xc5\xbb 50\n");
    zapisz("dane/znaki8.txt", "\xef\xbb\xbf\xc3\x9f \xe1\xba\x9e 10\n\xf0\x9d\x94\x9e \xf0\x9d\x94\x84 20\nz \xff 3\n");
    zapisz("dane/angielski.txt",
           "a A 791\nb B 170\nc C 276\nd D 360\ne E 1202\nf F 212\ng G 222\nh H 495\n"
           "i I 714\nj J 22\nk K 98\nl L 443\nm M 266\nn N 702\no O 805\np P 192\n"
           "q Q 11\nr R 609\ns S 635\nt T 890\nu U 306\nv V 107\nw W 212\nx X 23\n"
           "y Y 226\nz Z 11\n");
    katalog = wzor;
    wejscie = katalog + "/wejscie";
    std::atexit([] { std::filesystem::remove_all(katalog); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dane, std::size_t ile)
{
    sprawdzargumenty(dane, ile);

    std::FILE *plik = std::fopen(wejscie.c_str(), "wb");
    if (plik == nullptr)
        std::abort();
    std::fwrite(dane, 1, ile, plik);
    std::fclose(plik);

    std::FILE *czytany = std::fopen(wejscie.c_str(), "rb");
    if (czytany == nullptr)
        std::abort();
    stanwyjscia wyjscie;
    stanwejscia wejscie;
    ustawwejscie(wejscie, fileno(czytany));
    if (prowadzmenu(miejscadomyslne(), wejscie, wyjscie) != 0)
        std::abort();
    std::fclose(czytany);
    return 0;
}
