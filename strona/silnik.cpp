// The page's engine in WebAssembly: the libraries' cipher, letter counts,
// key search and the alphabet that fits a text, for the page's Web Worker
// (embind), over the language and model files that the page writes into the
// in-memory file system under /dane/. An adapter: the alphabets and models
// are paired by cryptanalysis/dobor.h, the sample is probka.h's, the answer
// and the list odpowiedz.h's, as the command line's are, the fit
// language/dopasowanie.h's; this file only reads the files and hands them over.
// What the engine holds between requests (the alphabets and models loaded, the
// search's tables) is one object, silnikstrony, that the worker makes and
// every bound function is handed.
#include "cipher/przeklad.h"
#include "cipher/szyfr.h"
#include "cryptanalysis/dobor.h"
#include "cryptanalysis/formy.h"
#include "cryptanalysis/histogram.h"
#include "cryptanalysis/lamanie.h"
#include "cryptanalysis/model.h"
#include "cryptanalysis/nazwymodelu.h"
#include "cryptanalysis/nazwyodczytow.h"
#include "cryptanalysis/ocena.h"
#include "cryptanalysis/odleglosci.h"
#include "cryptanalysis/odpowiedz.h"
#include "cryptanalysis/probka.h"
#include "cryptanalysis/wczytajmodel.h"
#include "language/alfabetzargumentu.h"
#include "language/dopasowanie.h"
#include "language/jezyk.h"
#include "language/litery.h"
#include "language/nazwy.h"
#include "language/pominiete.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <utility>
#include <vector>

using emscripten::val;

namespace {

const std::string KATALOG = "/dane/";
// The name of the alphabet typed in, as the command line calls that of -a.
const std::string WLASNY = "alfabet -a";
// Bytes of each key's text shown in the list of keys.
constexpr std::size_t POCZATEK = 400;

// The engine's state between the page's requests: what was loaded, read and
// made once.
struct silnikstrony {
    std::map<std::string, alfabet> alfabety;            // by name, WLASNY among them
    std::vector<std::string> jezyki;                    // the shipped ones, by name
    std::vector<std::string> modeledane;                // the model files written, by name
    std::map<std::string, std::pair<wczytaniemodelu, modeljezyka>> modele; // read so far
    // The tables of a search that do not depend on the text, by its choice
    // and method: made once, as a run of the command line makes them once.
    std::map<std::string, przygotowanie> przygotowane;
};

val bajty(const std::string &tekst)
{
    // A copy: the view lies in memory that the next call may move.
    return val::global("Uint8Array")
        .new_(emscripten::typed_memory_view(tekst.size(), reinterpret_cast<const unsigned char *>(tekst.data())));
}

val opisalfabetu(const alfabet &a)
{
    val male = val::array(), duze = val::array(), punkty = val::array();
    for (int i = 0; i < a.ile; ++i) {
        male.call<void>("push", a.male[i]);
        duze.call<void>("push", a.duze[i]);
        punkty.call<void>("push", a.punkty[i]);
    }
    val opis = val::object();
    opis.set("ile", a.ile);
    opis.set("utf8", a.utf8);
    opis.set("male", male);
    opis.set("duze", duze);
    opis.set("punkty", punkty);
    return opis;
}

bool danymodel(const silnikstrony &s, const std::string &nazwa)
{
    return std::find(s.modeledane.begin(), s.modeledane.end(), nazwa) != s.modeledane.end();
}

// A model read once, as console/languages/modelezplikow.cpp keeps them; one the
// page did not ship is BRAK, as a missing file is.
const std::pair<wczytaniemodelu, modeljezyka> &wczytajmodelstrony(silnikstrony &s, const std::string &nazwa)
{
    auto znany = s.modele.find(nazwa);
    if (znany == s.modele.end()) {
        modeljezyka model;
        wczytaniemodelu w;
        w.stan = stanmodelu::BRAK;
        if (danymodel(s, nazwa))
            w = wczytajmodel(KATALOG + nazwa + ".ngramy", model);
        znany = s.modele.emplace(nazwa, std::make_pair(w, std::move(model))).first;
    }
    return znany->second;
}

bool mawlasnymodel(const silnikstrony &s, const std::string &nazwa)
{
    for (const std::string &rdzen : nazwymodelu(nazwa))
        if (danymodel(s, rdzen))
            return true;
    return false;
}

// The alphabets tried: every shipped one, the one chosen, or the one typed.
std::vector<std::string> wybrane(const silnikstrony &s, const std::string &wybor)
{
    if (wybor.empty())
        return s.jezyki;
    return {wybor};
}

// Whether a model of any language may be asked to read one of them: one
// that no model file is meant for (rot47, the one typed).
bool potrzebawszystkich(const silnikstrony &s, const std::vector<std::string> &nazwy)
{
    for (const std::string &n : nazwy)
        if (n == WLASNY || !mawlasnymodel(s, n))
            return true;
    return false;
}

// Each alphabet with the model that serves it: the files the page has, as
// the command line's folder, handed to the library's rule.
std::vector<jezykdolamania> dobierz(silnikstrony &s, const std::vector<std::string> &nazwy)
{
    std::vector<alfabetdolamania> wybrane;
    for (const std::string &nazwa : nazwy)
        wybrane.push_back({nazwa, s.alfabety[nazwa], nazwa == WLASNY});
    zrodlomodeli zrodlo;
    zrodlo.model = [&s](std::size_t, const std::string &nazwa, wczytaniemodelu &stan) -> const modeljezyka * {
        const auto &m = wczytajmodelstrony(s, nazwa);
        stan = m.first;
        return m.first.stan == stanmodelu::WCZYTANY ? &m.second : nullptr;
    };
    zrodlo.wszystkie = [&s]() {
        std::vector<std::pair<std::string, const modeljezyka *>> wszystkie;
        for (const std::string &inny : s.jezyki)
            for (const std::string &rdzen : nazwymodelu(inny)) {
                const auto &m = wczytajmodelstrony(s, rdzen);
                const bool jest = std::any_of(wszystkie.begin(), wszystkie.end(),
                                              [&](const auto &w) { return w.first == rdzen; });
                if (m.first.stan == stanmodelu::WCZYTANY && !jest)
                    wszystkie.emplace_back(rdzen, &m.second);
            }
        return wszystkie;
    };
    // A model refused is the page's to say no more than the command line's
    // list of languages does: the letter frequencies then decide.
    std::vector<uwagaomodelu> uwagi;
    return dobierzmodele(wybrane, zrodlo, uwagi);
}

bool znany(const silnikstrony &s, const std::string &nazwa)
{
    return s.alfabety.find(nazwa) != s.alfabety.end();
}

// The language file written as /dane/NAME.txt: its letters and weights, or
// {odmowa} when the loader refuses it.
val dodajjezyk(silnikstrony &s, const std::string &nazwa)
{
    alfabet a{};
    const stanjezyka stan = wczytajalfabet(KATALOG + nazwa + ".txt", a);
    if (stan.odmowa != odmowajezyka::ZADNA) {
        val odmowa = val::object();
        odmowa.set("odmowa", static_cast<int>(stan.odmowa));
        return odmowa;
    }
    s.alfabety[nazwa] = a;
    if (std::find(s.jezyki.begin(), s.jezyki.end(), nazwa) == s.jezyki.end()) {
        s.jezyki.push_back(nazwa);
        // In the order of the command line's list of languages.
        std::sort(s.jezyki.begin(), s.jezyki.end());
    }
    return opisalfabetu(a);
}

// A model file the page has, written as /dane/NAME.ngramy before it is read.
void dodajmodel(silnikstrony &s, const std::string &nazwa)
{
    if (!danymodel(s, nazwa))
        s.modeledane.push_back(nazwa);
}

// What the page says of a refusal of the letters typed, as the command
// line's -a says it: the kind, the letters named and their places, the
// letters as a ring without case, and how a ':' was read.
const char *rodzajodmowy(bladalfabetu blad, const stanjezyka &stan)
{
    if (blad == bladalfabetu::ZADUZO)
        return "zaduzo";
    switch (stan.odmowa) {
    case odmowajezyka::BEZLITER:
        return "bezliter";
    case odmowajezyka::JEDNALITERA:
        return "jednalitera";
    case odmowajezyka::POWTORZENIE:
        return "powtorzenie";
    default:
        return "wielkosc";
    }
}

// The alphabet typed in, held to the rules of -a: its letters, or {blad}
// with what the command line's message says.
val ustawalfabet(silnikstrony &s, const std::string &litery)
{
    alfabet a{};
    stanjezyka stan;
    bool podzielony = false;
    const bladalfabetu blad = zbudujalfabet(litery, a, stan, &podzielony);
    if (blad != bladalfabetu::ZADEN) {
        s.alfabety.erase(WLASNY);
        val opis = val::object();
        opis.set("blad", std::string(rodzajodmowy(blad, stan)));
        opis.set("forma", stan.forma);
        opis.set("inna", stan.inna);
        opis.set("miejsce", stan.wiersz);
        opis.set("miejscepierwszej", stan.wierszpierwszej);
        opis.set("mala", stan.pierwszamala);
        opis.set("jednaforma", stan.jednaforma);
        opis.set("bezwielkosci", podzielony ? std::string() : zapisbezwielkosci(a));
        opis.set("dwukropek", !podzielony && litery.find(':') != std::string::npos);
        return opis;
    }
    s.alfabety[WLASNY] = a;
    s.przygotowane.erase(WLASNY + "|0");
    s.przygotowane.erase(WLASNY + "|1");
    return opisalfabetu(a);
}

// The models that the key search of zlam(wybor) will read and that are not
// read yet: the page writes their files first.
val potrzebnemodele(const silnikstrony &s, const std::string &wybor, bool punkty)
{
    val nazwy = val::array();
    if (punkty)
        return nazwy;
    const std::vector<std::string> tu = wybrane(s, wybor);
    std::vector<std::string> potrzebne;
    for (const std::string &nazwa : potrzebawszystkich(s, tu) ? s.jezyki : tu)
        for (const std::string &rdzen : nazwymodelu(nazwa))
            if (danymodel(s, rdzen) && s.modele.find(rdzen) == s.modele.end() &&
                std::find(potrzebne.begin(), potrzebne.end(), rdzen) == potrzebne.end())
                potrzebne.push_back(rdzen);
    for (const std::string &n : potrzebne)
        nazwy.call<void>("push", n);
    return nazwy;
}

// The text encrypted (or, wstecz, decrypted) with the key over the alphabet.
val szyfrujalfabetem(const silnikstrony &s, const std::string &nazwa, const std::string &tekst, std::int32_t klucz,
                     bool wstecz)
{
    if (!znany(s, nazwa))
        return val::null();
    const alfabet &a = s.alfabety.at(nazwa);
    return bajty(wstecz ? odszyfrujtekst(a, tekst, klucz) : szyfrujtekst(a, tekst, klucz));
}

// For the chart of the menu's rule: how often each letter of the alphabet
// occurs in the text (both its forms), every key's distance and agreement,
// and the key the menu would choose.
val policz(const silnikstrony &s, const std::string &nazwa, const std::string &tekst)
{
    if (!znany(s, nazwa))
        return val::null();
    const alfabet &a = s.alfabety.at(nazwa);
    const zbiorliter zbior = zbierzlitery(a);
    std::vector<std::int64_t> profil(static_cast<std::size_t>(std::max(a.ile, 1)), 0);
    dodajdoprofilu(a, policzformy(tekst, zbior), zbior, profil.data());
    val ile = val::array(), odleglosci = val::array(), zgodnosci = val::array();
    for (int i = 0; i < a.ile; ++i)
        ile.call<void>("push", static_cast<double>(profil[static_cast<std::size_t>(i)]));
    const std::vector<std::int64_t> d = policzodleglosci(a, tekst);
    for (const std::int64_t x : d) {
        odleglosci.call<void>("push", static_cast<double>(x));
        zgodnosci.call<void>("push", static_cast<double>(zgodnosc(x)));
    }
    val wynik = val::object();
    wynik.set("ile", ile);
    wynik.set("odleglosci", odleglosci);
    wynik.set("zgodnosci", zgodnosci);
    wynik.set("najblizszy", najblizszyklucz(d));
    return wynik;
}

// Whether the page gives an alphabet's texts as UTF-8: a UTF-8 one, or one
// of ASCII letters; one of a code page gets them in its code page.
bool wutf8(const alfabet &a)
{
    if (a.utf8)
        return true;
    for (int i = 0; i < a.ile; ++i)
        if (a.male[i] >= 0x80 || a.duze[i] >= 0x80)
            return false;
    return true;
}

// The alphabet that fits the letters of the text (UTF-8): of the shipped
// alphabets of a language whose texts are UTF-8, the one that leaves the
// fewest as they are; the one chosen now while it leaves no more. With the
// letters that the one chosen leaves and that one shifts (as the command
// line's hint names them), and how many letters each leaves. null for an
// alphabet of a code page, whose texts are not the page's UTF-8.
val dopasuj(const silnikstrony &s, const std::string &biezacy, const std::string &tekst)
{
    if (!znany(s, biezacy) || !wutf8(s.alfabety.at(biezacy)))
        return val::null();
    std::vector<std::string> nazwy;
    std::vector<const alfabet *> kandydaci;
    for (const std::string &n : kolejnoscdopasowania(s.jezyki))
        if (wutf8(s.alfabety.at(n))) {
            nazwy.push_back(n);
            kandydaci.push_back(&s.alfabety.at(n));
        }
    const alfabet &a = s.alfabety.at(biezacy);
    const dopasowanie d = dopasujalfabet(kandydaci, a, tekst);
    val wynik = val::object();
    wynik.set("liter", static_cast<double>(d.liter));
    wynik.set("pominietychbiezacego", static_cast<double>(d.pominietychbiezacego));
    val formy = val::array();
    if (kandydaci.empty() || d.pominietychbiezacego <= d.pominietych) {
        wynik.set("alfabet", biezacy);
        wynik.set("pominietych", static_cast<double>(d.pominietychbiezacego));
    } else {
        wynik.set("alfabet", nazwy[d.wybrany]);
        wynik.set("pominietych", static_cast<double>(d.pominietych));
        pominiete p = zacznijpominiete(a, *kandydaci[d.wybrany]);
        dodajpominiete(p, tekst.data(), tekst.size());
        for (const std::uint32_t f : p.formy)
            formy.call<void>("push", f);
    }
    wynik.set("pominiete", formy);
    return wynik;
}

// One reading of the list as val: the alphabet's and the reading's names,
// the key and the digits' shift.
val odczytjakoval(const std::vector<jezykdolamania> &lista, const odczytklucza &r)
{
    val o = val::object();
    o.set("jezyk", lista[r.jezyk].nazwa);
    o.set("jezykang", nazwaodczytu(lista[r.jezyk], true));
    o.set("alfabet", lista[r.jezyk].alfabetnazwa);
    o.set("klucz", r.klucz);
    o.set("cyfry", r.cyfry);
    return o;
}

// The alphabets of the search, each with the model that serves it unless
// the letter frequencies alone decide.
std::vector<jezykdolamania> listadolamania(silnikstrony &s, const std::string &wybor, bool punkty)
{
    if (!punkty)
        return dobierz(s, wybrane(s, wybor));
    std::vector<jezykdolamania> lista;
    for (const std::string &n : wybrane(s, wybor))
        lista.push_back({n, s.alfabety.at(n), nullptr, n, ""});
    return lista;
}

// The search's tables for its choice and method (klucz), made the first time.
const przygotowanie &przygotowanedla(silnikstrony &s, const std::string &klucz,
                                     const std::vector<jezykdolamania> &lista, metodaoceny metoda)
{
    auto znane = s.przygotowane.find(klucz);
    if (znane == s.przygotowane.end())
        znane = s.przygotowane.emplace(klucz, przygotujlamanie(lista, metoda, true)).first;
    return znane->second;
}

// The list beside the answer: each decryption once, its text's start
// decrypted, as -w lists it, and the answer's alphabet's keys in order.
void dodajliste(val &odp, const std::vector<jezykdolamania> &lista, const wyniklamania &wszystkie,
                const wynikjezyka &ocena, const std::string &probka, const std::string &tekst)
{
    const std::string poczatek = tekst.substr(0, POCZATEK);
    val odszyfrowane = val::array();
    for (const odszyfrowanie &d : odszyfrowania(lista, wszystkie, probka, false)) {
        const odczytklucza &r = d.odczyty.front();
        std::string odszyfrowany;
        przeloz(zbudujprzeklad(lista[r.jezyk].litery, r.klucz, true, r.cyfry), poczatek.data(), poczatek.size(),
                poczatek.size() == tekst.size(), odszyfrowany);
        val wiersz = val::object(), odczyty = val::array();
        for (const odczytklucza &c : d.odczyty)
            odczyty.call<void>("push", odczytjakoval(lista, c));
        wiersz.set("odczyty", odczyty);
        wiersz.set("mapewnosc", d.mapewnosc);
        wiersz.set("pewnosc", d.pewnosc);
        wiersz.set("alfabet", lista[r.jezyk].alfabetnazwa);
        wiersz.set("tekst", bajty(odszyfrowany));
        odszyfrowane.call<void>("push", wiersz);
    }
    odp.set("odszyfrowania", odszyfrowane);
    // The answer's alphabet's keys in order: each one's probability, or by
    // the menu's rule its agreement, for the chart.
    val klucze = val::array();
    for (const odszyfrowanie &d : odszyfrowania(lista, wszystkie, probka, true)) {
        val wiersz = val::object();
        const std::int32_t k = d.odczyty.front().klucz;
        wiersz.set("klucz", k);
        wiersz.set("mapewnosc", d.mapewnosc);
        wiersz.set("pewnosc", d.pewnosc);
        if (!ocena.zmodelu)
            wiersz.set("zgodnosc", static_cast<double>(zgodnosc(ocena.odleglosci[static_cast<std::size_t>(k)])));
        klucze.call<void>("push", wiersz);
    }
    odp.set("klucze", klucze);
}

// The key search of `cezar kryptoanaliza` on the text: over every language
// (wybor empty, no -j), the one named (-j) or the one typed (-a), by the
// letter frequencies alone when punkty (-m punkty). The answer as the
// command line prints it; with the list (on a long text only when zlista,
// for it costs a search with every key): each decryption once, as -w lists
// it, and the answer's alphabet's keys in order, as --po-kolei does.
val zlam(silnikstrony &s, const std::string &wybor, const std::string &tekst, bool punkty, bool zlista)
{
    val odp = val::object();
    odp.set("jest", false);
    for (const std::string &n : wybrane(s, wybor))
        if (!znany(s, n))
            return odp;
    const std::vector<jezykdolamania> lista = listadolamania(s, wybor, punkty);
    // The whole text's counts only where the letter frequencies decide.
    const metodaoceny metoda = punkty ? metodaoceny::PUNKTY : metodaoceny::NGRAMY;
    histogramtekstu h;
    if (std::any_of(lista.begin(), lista.end(), [&](const jezykdolamania &j) { return !decydujemodel(j, metoda); }))
        dodajdohistogramu(h, tekst.data(), tekst.size());
    zakonczhistogram(h);
    const std::string probka = probkatekstu(tekst);
    const przygotowanie &prz = przygotowanedla(s, wybor + (punkty ? "|1" : "|0"), lista, metoda);
    // No letter of any alphabet: nothing to break.
    if (!maliteryktoregos(prz, probka)) {
        odp.set("nicdolamania", true);
        return odp;
    }
    // The answer as `cezar kryptoanaliza` gives it.
    const auto start = std::chrono::steady_clock::now();
    odpowiedz o;
    bool kazdy = false;
    const wyniklamania wynik = zlamiocen(lista, prz, h, probka, metoda, true, {}, o, kazdy);
    if (!wynik.jest)
        return odp;
    const std::chrono::duration<double, std::milli> odpowiedzi = std::chrono::steady_clock::now() - start;
    const jezykdolamania &najlepszy = lista[o.jezyk];
    const wynikjezyka &ocena = wynik.wyniki[o.jezyk];
    odp.set("jest", true);
    odp.set("msodpowiedzi", odpowiedzi.count());
    odp.set("jezyk", najlepszy.nazwa);
    odp.set("jezykang", nazwaodczytu(najlepszy, true));
    odp.set("alfabet", najlepszy.alfabetnazwa);
    odp.set("jezykwybrany", !wybor.empty() && najlepszy.nazwa == wybor);
    odp.set("klucz", o.klucz);
    odp.set("cyfry", o.cyfry);
    odp.set("zmodelu", ocena.zmodelu);
    odp.set("pewnosc", o.pewnosc);
    odp.set("pewnoscjezyka", o.pewnoscjezyka);
    odp.set("pewnoscszumu", o.pewnoscszumu);
    // The runner-up as the command line names it, when it names one.
    const bool drugi = !o.drugijezyk.empty() && o.pewnoscdrugiego >= PROGDRUGIEGO;
    odp.set("drugijezyk", drugi ? nazwakodu(o.drugijezyk, false) : std::string());
    odp.set("drugijezykang", drugi ? nazwakodu(o.drugijezyk, true) : std::string());
    odp.set("pewnoscdrugiego", o.pewnoscdrugiego);
    odp.set("litery", o.litery);
    odp.set("pasuje", o.pasuje);
    odp.set("zlista", kazdy || zlista);
    if (!kazdy && !zlista)
        return odp;
    const wyniklamania wszystkie = kazdy ? wynik : zlamszyfr(lista, prz, h, probka, metoda, false, {});
    dodajliste(odp, lista, wszystkie, ocena, probka, tekst);
    return odp;
}

} // namespace

// The engine as one object of the worker's, each function bound as its
// method: new silnik.silnikstrony(), then silnik's dodajjezyk(...) and so on.
EMSCRIPTEN_BINDINGS(cezar)
{
    emscripten::class_<silnikstrony>("silnikstrony")
        .constructor<>()
        .function("dodajjezyk", &dodajjezyk)
        .function("dodajmodel", &dodajmodel)
        .function("ustawalfabet", &ustawalfabet)
        .function("potrzebnemodele", &potrzebnemodele)
        .function("szyfrujalfabetem", &szyfrujalfabetem)
        .function("policz", &policz)
        .function("zlam", &zlam)
        .function("dopasuj", &dopasuj);
}
