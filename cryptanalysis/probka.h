// The part of a long text that the n-gram score reads: all of it when it is
// short, else pieces spread evenly over it, each from a blank to a blank.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

constexpr std::size_t PROBKA = 4096;
constexpr std::size_t KAWALKI = 16;

// Where piece j of KAWALKI (each PROBKA / KAWALKI bytes) begins in a text of
// razem bytes longer than PROBKA.
std::uint64_t poczatekkawalka(std::size_t j, std::uint64_t razem);

// A piece from its first blank to its last, so that no word is cut; a piece
// with no blank stays as it is.
std::string przytnijkawalek(const std::string &kawalek);

// The line break that ends a text (LF or CR LF) is dropped from its sample:
// it ends the line rather than says anything of the text, which the
// models' training text of whole paragraphs ends without.
void bezkoncawiersza(std::string &probka);

// The sample of a text of razem bytes wherever it lies, read by czytaj(od,
// n, wynik), which appends up to n of its bytes from the offset od: the
// text itself up to PROBKA bytes, else its trimmed pieces joined by line
// ends; without the line break it ends with. One rule for a text in
// memory, the inputs of the command line and a line of -l.
template <typename F>
std::string probkaz(std::uint64_t razem, F czytaj)
{
    std::string probka;
    if (razem <= PROBKA) {
        czytaj(std::uint64_t{0}, static_cast<std::size_t>(razem), probka);
        bezkoncawiersza(probka);
        return probka;
    }
    std::string kawalek;
    for (std::size_t j = 0; j < KAWALKI; ++j) {
        kawalek.clear();
        czytaj(poczatekkawalka(j, razem), PROBKA / KAWALKI, kawalek);
        probka += (j == 0 ? "" : "\n") + przytnijkawalek(kawalek);
    }
    bezkoncawiersza(probka);
    return probka;
}

// The sample of a text held whole.
std::string probkatekstu(const std::string &tekst);
