// Pairing alphabets with the models that read them.
#include "cryptanalysis/dobor.h"

#include "cryptanalysis/nazwymodelu.h"
#include "language/nazwy.h"

namespace {

// A name that jezykpliku does not know gives an empty code, the same value a reading without a
// model carries.
std::string kodjezyka(const std::string &nazwa)
{
    const nazwyjezyka *j = jezykpliku(nazwa);
    return j != nullptr ? j->kod : "";
}

} // namespace

std::vector<jezykdolamania> dobierzmodele(const std::vector<alfabetdolamania> &alfabety, const zrodlomodeli &zrodlo,
                                          std::vector<uwagaomodelu> &uwagi)
{
    std::vector<jezykdolamania> swoje, obce;
    std::vector<std::pair<std::string, const modeljezyka *>> wszystkie;
    // A flag of its own, since the list may rightly be empty: zrodlo.wszystkie() is asked at most
    // once, and only when some alphabet needs it.
    bool zebrane = false;
    for (std::size_t i = 0; i < alfabety.size(); ++i) {
        const alfabetdolamania &a = alfabety[i];
        jezykdolamania j{a.nazwa, a.litery, nullptr, a.nazwa, ""};
        // A model file there, read or refused, means the alphabet has a
        // language's model of its own, used or not.
        bool swoj = false;
        // An alphabet marked wlasny gets no names to try, so it goes straight to the models of all
        // languages.
        for (const std::string &nazwa : a.wlasny ? std::vector<std::string>{} : nazwymodelu(a.nazwa)) {
            wczytaniemodelu stan;
            const modeljezyka *m = zrodlo.model(i, nazwa, stan);
            if (stan.stan == stanmodelu::BRAK)
                continue;
            swoj = true;
            // The verdict replaces the state, so a model that was read but does not fit is refused
            // by the same branch as an unreadable one.
            if (stan.stan == stanmodelu::WCZYTANY && m != nullptr)
                stan.stan = modelpasuje(*m, a.litery);
            if (stan.stan != stanmodelu::WCZYTANY) {
                uwagi.push_back({i, nazwa, stan});
                break;
            }
            j.model = m;
            j.jezyk = kodjezyka(nazwa);
            break;
        }
        // After a refusal j still has no model and no language, yet it stays here and is not
        // offered the other models.
        if (swoj) {
            swoje.push_back(j);
            continue;
        }
        if (!zebrane) {
            wszystkie = zrodlo.wszystkie();
            zebrane = true;
        }
        const std::size_t pierwsza = obce.size();
        for (const auto &[nazwa, m] : wszystkie)
            if (modelsluzy(*m, a.litery))
                obce.push_back({a.nazwa + " (" + nazwa + ")", a.litery, m, a.nazwa, kodjezyka(nazwa)});
        // Nothing was added for this alphabet, so it is kept once without a model.
        if (obce.size() == pierwsza)
            swoje.push_back(j);
    }
    swoje.insert(swoje.end(), obce.begin(), obce.end());
    return swoje;
}
