// The command line: what the arguments ask for, read without doing any of it,
// so that the parser is tested and fuzzed apart from the jobs.
#pragma once

#include "cryptanalysis/lamanie.h"

#include <cstdint>
#include <string>
#include <vector>

enum class rodzajpolecenia { MENU, SZYFRUJ, ODSZYFRUJ, KRYPTOANALIZA, JEZYKI, POMOC, WERSJA };

struct polecenie {
    rodzajpolecenia rodzaj = rodzajpolecenia::MENU;
    bool majezyk = false;
    std::string jezyk;
    bool maalfabet = false;           // -a: the alphabet typed, instead of a language
    alfabet litery{};
    std::int32_t klucz = 0;
    std::int32_t cyfry = 0;           // -c: the digits shifted too, in their own ring of ten
    bool tabela = false;              // kryptoanaliza: the table of every key on stderr
    bool wszystkie = false;           // kryptoanaliza -w: every decryption, best first, on stdout
    bool pokolei = false;             // kryptoanaliza --po-kolei: the same, by key, as -w
    bool wiersze = false;             // kryptoanaliza -l: each line broken on its own
    unsigned watki = 0;               // -T: the threads that break -l's lines; 0: one per processor
    metodaoceny metoda = metodaoceny::NGRAMY;
    std::vector<std::string> pliki;   // none: standard input; "-" is standard input too
    bool makatalog = false;
    std::string katalog;              // -d: languages from this folder only
};

// Reads the arguments (without the program's name) into p. Returns an empty
// text, or the message of a usage error (without "cezar: "); for a command,
// a long option or a method mistyped, pytanie (when given) gets the question
// that offers the names closest to it, else an empty text.
std::string rozpoznajpolecenie(const std::vector<std::string> &argumenty, polecenie &p,
                               std::string *pytanie = nullptr);

// The most threads -T takes.
constexpr int MAKSWATKOW = 1024;

// -T's value: decimal digits of a number from 1 to MAKSWATKOW.
bool czytajwatki(const std::string &tekst, unsigned &watki);

// A key as the command line takes it: an optional sign and decimal digits
// that fit 32 bits, nothing else.
bool czytajklucz(const std::string &tekst, std::int32_t &klucz);

// The text of --help, in the user's language.
std::string pomoc();
