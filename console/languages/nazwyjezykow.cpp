// The names of languages and of the alphabets read in the messages' language.
#include "console/languages/nazwyjezykow.h"

#include "console/io/tlumaczenie.h"
#include "cryptanalysis/nazwyodczytow.h"

namespace {

bool poangielsku()
{
    return jezykkomunikatow() == jezykinterfejsu::ANGIELSKI;
}

} // namespace

std::string nazwajezyka(const nazwyjezyka &j)
{
    return nazwajezyka(j, poangielsku());
}

std::string nazwakodu(const std::string &kod)
{
    return nazwakodu(kod, poangielsku());
}

std::string nazwaodczytu(const jezykdolamania &j)
{
    return nazwaodczytu(j, poangielsku());
}
