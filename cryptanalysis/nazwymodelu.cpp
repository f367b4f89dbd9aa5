// The name rule from a language to the models that may serve it, shared by
// the command line and the page.
#include "cryptanalysis/nazwymodelu.h"

std::vector<std::string> nazwymodelu(const std::string &nazwa)
{
    std::vector<std::string> nazwy;
    for (std::string rdzen = nazwa;;) {
        nazwy.push_back(rdzen);
        const std::size_t myslnik = rdzen.rfind('-');
        if (myslnik == std::string::npos || myslnik == 0)
            return nazwy;
        rdzen.resize(myslnik);
    }
}
