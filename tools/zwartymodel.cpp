// Makes the compact form of a model file at build time, from the same code
// that reads the text: cezar_zwartymodel MODEL.ngramy MODEL.ngramyb
#include "cryptanalysis/budowamodelu.h"
#include "cryptanalysis/model.h"
#include "cryptanalysis/zwartymodel.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

// Parses the text model and builds the whole compact form in memory before opening the output, so
// unusable input leaves an existing output file untouched; exits with 2 on wrong usage, 1 on
// failure.
int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "uzycie: cezar_zwartymodel MODEL.ngramy WYJSCIE\n");
        return 2;
    }
    const std::string tekst = argv[1], wyjscie = argv[2];
    modeljezyka model;
    std::error_code blad;
    // With blad passed, a missing file sets the error instead of throwing, and the check below
    // then skips parsing.
    const std::uintmax_t rozmiar = std::filesystem::file_size(tekst, blad);
    if (blad || wczytajtekstmodelu(tekst, model).stan != stanmodelu::WCZYTANY) {
        std::fprintf(stderr, "cezar_zwartymodel: %s: to nie jest model n-gramow\n", tekst.c_str());
        return 1;
    }
    const std::string bajty = zwartapostac(model, rozmiar);
    std::FILE *plik = std::fopen(wyjscie.c_str(), "wb");
    const bool zapisany = plik != nullptr && std::fwrite(bajty.data(), 1, bajty.size(), plik) == bajty.size();
    // fclose comes before the zapisany test so the file is closed even after a short write;
    // buffered bytes may fail only at this flush.
    if (plik == nullptr || std::fclose(plik) != 0 || !zapisany) {
        std::fprintf(stderr, "cezar_zwartymodel: %s: nie mozna zapisac\n", wyjscie.c_str());
        // A truncated model must not stay behind looking like a finished one.
        std::remove(wyjscie.c_str());
        return 1;
    }
    return 0;
}
