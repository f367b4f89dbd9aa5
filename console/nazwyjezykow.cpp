// The names of languages and of the alphabets read in the messages' language.
#include "console/nazwyjezykow.h"

#include "console/tlumaczenie.h"

std::string nazwajezyka(const nazwyjezyka &j)
{
    return jezykkomunikatow() == jezykinterfejsu::ANGIELSKI ? j.angielska : j.plik;
}

std::string nazwakodu(const std::string &kod)
{
    const nazwyjezyka *j = jezykkodu(kod);
    return j != nullptr ? nazwajezyka(*j) : kod;
}

std::string nazwaodczytu(const jezykdolamania &j)
{
    if (jezykkomunikatow() != jezykinterfejsu::ANGIELSKI)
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
