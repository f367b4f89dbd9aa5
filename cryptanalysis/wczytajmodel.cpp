// A model's file read at once or in two steps, and the text in place of a
// compact file that cannot give its tables.
#include "cryptanalysis/wczytajmodel.h"

#include "cryptanalysis/budowamodelu.h"

#include <utility>

namespace {

// Tables that know nothing: every symbol equally likely after any other.
void bezwiedzy(modeljezyka &model)
{
    tablicangramow pusty;
    model.ngramy = uporzadkujtablice(pusty, 0);
    pusty.klucze = {spakuj(nullptr, 0)};
    pusty.wartosci = {1.0f};
    model.konteksty = uporzadkujtablice(pusty, 0);
    zbudujkrotkie(model);
}

} // namespace

wczytaniemodelu wczytajpoczatekmodelu(const std::string &sciezka, modeljezyka &model, resztamodelu &reszta)
{
    reszta = resztamodelu{};
    reszta.tablice = wczytajpierwszaczesc(sciezka, model);
    if (reszta.tablice == nullptr)
        return wczytajtekstmodelu(sciezka, model);
    reszta.sciezkatekstu = sciezka;
    wczytaniemodelu w;
    w.zwarty = true;
    return w;
}

wczytaniemodelu wczytajmodel(const std::string &sciezka, modeljezyka &model)
{
    modeljezyka m;
    resztamodelu reszta;
    const wczytaniemodelu w = wczytajpoczatekmodelu(sciezka, m, reszta);
    if (w.stan != stanmodelu::WCZYTANY)
        return w;
    // Tables unsound behind a sound first part: the compact file is not
    // the text's, which is read instead.
    if (reszta.tablice != nullptr && !czytajodroczone(*reszta.tablice, m))
        return wczytajtekstmodelu(sciezka, model);
    model = std::move(m);
    return w;
}

bool doczytajtablice(modeljezyka &model, resztamodelu &reszta)
{
    const resztamodelu r = std::move(reszta);
    reszta = resztamodelu{};
    if (r.tablice == nullptr || czytajodroczone(*r.tablice, model))
        return true;
    modeljezyka tekst;
    // The text's tables come with the order they were counted to: the
    // order the first part gave described tables it no longer stands for.
    if (wczytajtekstmodelu(r.sciezkatekstu, tekst).stan == stanmodelu::WCZYTANY && tekst.litery == model.litery) {
        model.rzad = tekst.rzad;
        model.ngramow = tekst.ngramow;
        model.ngramy = std::move(tekst.ngramy);
        model.konteksty = std::move(tekst.konteksty);
        zbudujkrotkie(model);
        return true;
    }
    bezwiedzy(model);
    return false;
}
