// The names of the languages and of the alphabets read, as an answer gives them.
#include "cryptanalysis/nazwyodczytow.h"

std::string nazwajezyka(const nazwyjezyka &j, bool poangielsku)
{
    return poangielsku ? j.angielska : j.plik;
}

std::string nazwakodu(const std::string &kod, bool poangielsku)
{
    const nazwyjezyka *j = jezykkodu(kod);
    return j != nullptr ? nazwajezyka(*j, poangielsku) : kod;
}

std::string nazwaodczytu(const jezykdolamania &j, bool poangielsku)
{
    if (!poangielsku)
        return j.nazwa;
    // Only a model of another language's gives the reading a name of its
    // own, the alphabet's with the model's after it.
    const bool obcy = j.model != nullptr && j.nazwa != j.alfabetnazwa;
    std::string alfabet = obcy ? j.alfabetnazwa : j.nazwa;
    if (const nazwyjezyka *plik = jezykpliku(j.alfabetnazwa); plik != nullptr)
        alfabet = plik->angielska + (j.alfabetnazwa != plik->plik ? " (" + j.alfabetnazwa + ")" : "");
    if (!obcy)
        return alfabet;
    if (const nazwyjezyka *model = j.jezyk.empty() ? nullptr : jezykkodu(j.jezyk); model != nullptr)
        return alfabet + " (" + model->angielska + ")";
    // A model of no language of the table keeps its name.
    return alfabet + j.nazwa.substr(j.alfabetnazwa.size());
}
