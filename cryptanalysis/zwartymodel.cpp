// Writing a model's finished tables in one block and taking them back,
// checked so that no file can make a lookup run long or read out of bounds.
#include "cryptanalysis/zwartymodel.h"

#include "cryptanalysis/plikmodelu.h"
#include "cryptanalysis/sprawdzanie.h"
#include "cryptanalysis/ukladzwartego.h"
#include "language/plik.h"
#include "language/skladanie.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <sys/types.h>
#include <utility>

#ifndef _WIN32
#include <climits>
#include <sys/uio.h>
#include <unistd.h>
#endif

namespace {

// The seed of the tables written: any would do, as no lookup relies on it
// being secret; fixed, so that a model's compact form is always the same.
constexpr std::uint64_t ZIARNO = 0x9E3779B97F4A7C15u;
// log(DBL_MIN), the least a pair's log-probability can be: logprawdopodobienstwo
// clamps each probability to [DBL_MIN, 1].
constexpr double NAJMNIEJPARY = -708.5;

template <typename T> void dopisz(std::string &bajty, const T &wartosc)
{
    bajty.append(reinterpret_cast<const char *>(&wartosc), sizeof wartosc);
}

template <typename T, typename A> void dopisz(std::string &bajty, const std::vector<T, A> &wartosci)
{
    if (!wartosci.empty())
        bajty.append(reinterpret_cast<const char *>(wartosci.data()), wartosci.size() * sizeof(T));
}

// Reads from the bytes in order, and knows when they ran out.
struct czytnik {
    const char *p;
    std::size_t zostalo;

    bool wezbajty(void *gdzie, std::size_t ile)
    {
        if (zostalo < ile)
            return false;
        std::memcpy(gdzie, p, ile);
        p += ile;
        zostalo -= ile;
        return true;
    }

    // Everything is in memory already.
    bool zbuforuj(std::uint64_t ile) const { return ile <= zostalo; }
    bool zbierz() const { return true; }

    template <typename T, typename A> bool wez(std::vector<T, A> &wartosci, std::uint64_t ile)
    {
        if (ile > zostalo / sizeof(T))
            return false;
        wartosci.resize(static_cast<std::size_t>(ile));
        // A model of no letters has an empty part, whose data may be null.
        if (ile != 0)
            std::memcpy(wartosci.data(), p, wartosci.size() * sizeof(T));
        p += wartosci.size() * sizeof(T);
        zostalo -= wartosci.size() * sizeof(T);
        return true;
    }
};

#ifndef _WIN32
// Reads from a model file in order from an offset: the header (when there
// is one) from a block read first, the arrays after it straight into their
// vectors, those of one part (zbuforuj) gathered into one read when the
// part is complete (zbierz). By offset, so that the tables are read later
// from the same descriptor wherever a read left it. No block in between:
// sixty models' first parts copied through one would be 1.3 MB of fresh
// pages and copies for a short message.
struct czytnikpliku {
    int plik;
    std::uint64_t miejsce;  // the file's offset of the next byte not read
    std::uint64_t zostalo;  // what the file holds yet past what was taken, by its size
    std::unique_ptr<char[]> bufor;
    czytnik blok{nullptr, 0}; // the header's block: what of it is not taken yet
    // The part being gathered: what of it is not taken yet, and the room of
    // each array taken, in the file's order.
    bool zbiera = false;
    std::uint64_t czesc = 0;
    std::vector<iovec> miejsca;

    static bool czytaj(int plik, char *gdzie, std::size_t ile, std::uint64_t od)
    {
        while (ile > 0) {
            const long n = czytajodbezprzerwy(plik, gdzie, ile, od);
            if (n <= 0)
                return false;
            gdzie += n;
            od += static_cast<std::uint64_t>(n);
            ile -= static_cast<std::size_t>(n);
        }
        return true;
    }

    // Every room filled from the offset on, however the reads fall short.
    static bool czytaj(int plik, iovec *m, std::size_t ile, std::uint64_t od)
    {
        while (ile > 0) {
            const ssize_t n = preadv(plik, m, static_cast<int>(std::min<std::size_t>(ile, IOV_MAX)),
                                     static_cast<off_t>(od));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            od += static_cast<std::uint64_t>(n);
            auto reszta = static_cast<std::size_t>(n);
            for (; ile > 0 && reszta >= m->iov_len; --ile, ++m)
                reszta -= m->iov_len;
            if (ile > 0) {
                m->iov_base = static_cast<char *>(m->iov_base) + reszta;
                m->iov_len -= reszta;
            }
        }
        return true;
    }

    czytnikpliku(int deskryptor, std::uint64_t rozmiar, std::uint64_t od, std::size_t dlugoscnaglowka)
        : plik(deskryptor), miejsce(od), zostalo(rozmiar >= od ? rozmiar - od : 0)
    {
        const auto ile = static_cast<std::size_t>(std::min<std::uint64_t>(zostalo, dlugoscnaglowka));
        bufor.reset(new char[ile]);
        if (ile > 0 && !czytaj(plik, bufor.get(), ile, miejsce)) {
            zostalo = 0;
            return;
        }
        blok = czytnik{bufor.get(), ile};
        miejsce += ile;
    }

    // The next ile bytes are one part, whose arrays are read together once
    // all are taken, after the header's block has been taken whole.
    bool zbuforuj(std::uint64_t ile)
    {
        if (blok.zostalo != 0 || zbiera || ile > zostalo)
            return false;
        zbiera = true;
        czesc = ile;
        miejsca.clear();
        return true;
    }

    // The part's arrays read, each into the room taken for it: false when
    // the part is not taken whole or the file gives less.
    bool zbierz()
    {
        if (!zbiera || czesc != 0)
            return false;
        zbiera = false;
        std::uint64_t bajtow = 0;
        for (const iovec &m : miejsca)
            bajtow += m.iov_len;
        if (!czytaj(plik, miejsca.data(), miejsca.size(), miejsce))
            return false;
        miejsce += bajtow;
        miejsca.clear();
        return true;
    }

    bool wezbajty(void *gdzie, std::size_t ile)
    {
        if (!blok.wezbajty(gdzie, ile))
            return false;
        zostalo -= ile;
        return true;
    }

    // The room for the array, read at once when no part is being gathered.
    template <typename T, typename A> bool wez(std::vector<T, A> &wartosci, std::uint64_t ile)
    {
        if (ile > zostalo / sizeof(T))
            return false;
        const std::size_t bajtow = static_cast<std::size_t>(ile) * sizeof(T);
        // From the header's block, which must hold it whole, or from the file after it.
        if (blok.zostalo != 0) {
            if (!blok.wez(wartosci, ile))
                return false;
        } else if (zbiera && bajtow > czesc) {
            return false;
        } else {
            wartosci.resize(static_cast<std::size_t>(ile));
            if (zbiera) {
                czesc -= bajtow;
                // A model of no letters has an empty array, whose data may be null.
                if (bajtow != 0)
                    miejsca.push_back(iovec{wartosci.data(), bajtow});
            } else {
                if (bajtow != 0 && !czytaj(plik, reinterpret_cast<char *>(wartosci.data()), bajtow, miejsce))
                    return false;
                miejsce += bajtow;
            }
        }
        zostalo -= bajtow;
        return true;
    }

    // Nothing past the parts: the file has not grown since its size was told.
    bool koniec() const
    {
        char bajt;
        return czytajodbezprzerwy(plik, &bajt, 1, miejsce) == 0;
    }
};
#endif

opistablicy opis(const tablicangramow &t)
{
    opistablicy o;
    o.rozmiar = static_cast<std::uint32_t>(t.klucze.size());
    o.najdalej = t.najdalej;
    o.ziarno = t.ziarno;
    return o;
}

// A table's size is a power of two the file can hold; its probes end
// within MAKSODLEGLOSC, and the mask keeps each one inside it.
bool dobryopis(const opistablicy &o)
{
    return o.rozmiar >= 16 && (o.rozmiar & (o.rozmiar - 1)) == 0 && o.rozmiar <= MAKSMODELU / 8 &&
           o.najdalej <= MAKSODLEGLOSC;
}

// The letters a model file could have named: no blank, control character
// or _ (the boundary), a byte or a Unicode scalar value, none twice.
bool dobrelitery(const std::vector<std::uint32_t> &litery, bool utf8)
{
    for (std::size_t i = 0; i < litery.size(); ++i) {
        const std::uint32_t l = litery[i];
        if (l <= ' ' || l == '_' || l > (utf8 ? 0x10FFFFu : 0xFFu) || (l >= 0xD800 && l <= 0xDFFF))
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (litery[j] == l)
                return false;
    }
    return true;
}

bool starszyniz(const struct stat &a, const struct stat &b)
{
#ifdef _WIN32
    return a.st_mtime < b.st_mtime;
#else
    return a.st_mtim.tv_sec != b.st_mtim.tv_sec ? a.st_mtim.tv_sec < b.st_mtim.tv_sec
                                                 : a.st_mtim.tv_nsec < b.st_mtim.tv_nsec;
#endif
}

} // namespace

std::string sciezkazwarta(const std::string &sciezkatekstu)
{
    return sciezkatekstu + "b";
}

std::string zwartapostac(const modeljezyka &model, std::uint64_t rozmiartekstu)
{
    const tablicangramow ngramy = uporzadkujtablice(model.ngramy, ZIARNO);
    const tablicangramow konteksty = uporzadkujtablice(model.konteksty, ZIARNO);
    const modelznakow &z = model.znaki;
    naglowekzwartego n;
    std::memcpy(n.magia, MAGIAZWARTEGO, sizeof n.magia);
    n.wersja = WERSJAZWARTEGO;
    n.znacznik = ZNACZNIKZWARTEGO;
    n.rozmiartekstu = rozmiartekstu;
    n.rzad = static_cast<std::uint32_t>(model.rzad);
    n.litery = static_cast<std::uint32_t>(model.litery.size());
    n.utf8 = static_cast<std::uint32_t>(model.utf8);
    n.znaki = static_cast<std::uint32_t>(z.jest);
    n.kodow = static_cast<std::uint32_t>(z.kody.size());
    n.parznakow = static_cast<std::uint32_t>(z.pary.size());
    n.ngramow = static_cast<std::uint64_t>(model.ngramow);
    n.ngramy = opis(ngramy);
    n.konteksty = opis(konteksty);
    std::memcpy(n.wielkosc, z.wielkosc, sizeof n.wielkosc);
    n.zlozen = static_cast<std::uint32_t>(model.zlozenia.size());
    std::string bajty(reinterpret_cast<const char *>(&n), DLUGOSCNAGLOWKA);
    dopisz(bajty, model.wystapienia);
    dopisz(bajty, model.litery);
    dopisz(bajty, model.pary.empty() ? zbudujpary(model) : model.pary);
    dopisz(bajty, z.kody);
    dopisz(bajty, z.pojedyncze);
    dopisz(bajty, z.powrot);
    dopisz(bajty, z.pary);
    dopisz(bajty, z.wartoscipar);
    dopisz(bajty, model.zlozenia);
    dopisz(bajty, model.logzlozen);
    dopisz(bajty, ngramy.klucze);
    dopisz(bajty, ngramy.wartosci);
    dopisz(bajty, konteksty.klucze);
    dopisz(bajty, konteksty.wartosci);
    return bajty;
}

namespace {

// What the first part says of the tables that follow it.
struct opisczesci {
    opistablicy on, ok;
    std::uint32_t rzad = 0;
    std::uint64_t ngramow = 0;
};

// Letters with diacritics, ascending, lowercase, each folding to a letter
// of the model, with log-shares from log(DBL_MIN) to 0.
bool dobrezlozenia(const modeljezyka &m)
{
    for (std::size_t i = 0; i < m.zlozenia.size(); ++i) {
        const std::uint32_t kod = m.zlozenia[i];
        const auto baza = static_cast<std::uint32_t>(std::tolower(static_cast<int>(literabazowa(kod))));
        const float x = m.logzlozen[i];
        if ((i > 0 && kod <= m.zlozenia[i - 1]) || baza == 0 || malaforma(kod) != kod ||
            std::find(m.litery.begin(), m.litery.end(), baza) == m.litery.end() || !(x <= 0 && x >= NAJMNIEJPARY))
            return false;
    }
    return true;
}

bool dobrepary(const std::vector<double> &pary)
{
    for (const double x : pary)
        if (!(x <= 0 && x >= NAJMNIEJPARY))
            return false;
    return true;
}

// The first part from either reader: the header, the letters and their
// counts, the table of pairs, each checked, and the length the tables must
// take; m is set only when all are sound.
template <typename Czytnik>
bool czytajpierwsza(Czytnik &c, modeljezyka &model, std::uint64_t &rozmiartekstu, opisczesci &o)
{
    naglowekzwartego n;
    modeljezyka m;
    if (!c.wezbajty(&n, DLUGOSCNAGLOWKA) || std::memcmp(n.magia, MAGIAZWARTEGO, sizeof n.magia) != 0 ||
        n.wersja != WERSJAZWARTEGO || n.znacznik != ZNACZNIKZWARTEGO)
        return false;
    rozmiartekstu = n.rozmiartekstu;
    o.rzad = n.rzad;
    o.ngramow = n.ngramow;
    o.on = n.ngramy;
    o.ok = n.konteksty;
    std::memcpy(m.znaki.wielkosc, n.wielkosc, sizeof n.wielkosc);
    const std::uint32_t litery = n.litery, utf8 = n.utf8, znaki = n.znaki, kodow = n.kodow,
                        parznakow = n.parznakow, zlozen = n.zlozen;
    if (o.rzad < 1 || o.rzad > 4 || litery > MAKSSYMBOLI || utf8 > 1 || znaki > 1 || kodow > MAKSZNAKOW ||
        zlozen > litery * 64 || !dobryopis(o.on) || !dobryopis(o.ok) || o.ngramow == 0)
        return false;
    // The length must be the sum of the parts, not a byte more.
    const std::uint64_t symbole = std::uint64_t{litery} + 1;
    const std::uint64_t jednostek = znaki != 0 ? std::uint64_t{kodow} + PIERWSZYZNAK : 0;
    const ukladzwartego u = rozlozzwarty(n);
    // The first part in one read, the tables left where they are.
    if (c.zostalo != u.koniec - DLUGOSCNAGLOWKA || !c.zbuforuj(u.kluczengramow - DLUGOSCNAGLOWKA) ||
        !c.wez(m.wystapienia, litery) || !c.wez(m.litery, litery) ||
        !c.wez(m.pary, symbole * symbole) || !c.wez(m.znaki.kody, kodow) ||
        !c.wez(m.znaki.pojedyncze, jednostek) || !c.wez(m.znaki.powrot, jednostek) ||
        !c.wez(m.znaki.pary, parznakow) || !c.wez(m.znaki.wartoscipar, parznakow) || !c.wez(m.zlozenia, zlozen) ||
        !c.wez(m.logzlozen, zlozen) || !c.zbierz())
        return false;
    m.rzad = static_cast<int>(o.rzad);
    m.symbole = static_cast<int>(symbole);
    m.utf8 = utf8 != 0;
    m.znaki.jest = znaki != 0;
    m.znaki.utf8 = m.utf8;
    m.ngramow = static_cast<std::size_t>(o.ngramow);
    if (!dobrelitery(m.litery, m.utf8) || !dobrepary(m.pary) || !dobreznaki(m.znaki) || !dobrezlozenia(m))
        return false;
    if (m.znaki.jest)
        zaindeksujznaki(m.znaki);
    model = std::move(m);
    return true;
}

// The tables after the first part, checked against what it says of them.
template <typename Czytnik>
bool czytajtablice(Czytnik &c, const opisczesci &o, int symbole, tablicangramow &ngramy, tablicangramow &konteksty)
{
    tablicangramow n, k;
    const std::uint64_t bajtow = std::uint64_t{8} * o.on.rozmiar + std::uint64_t{8} * o.ok.rozmiar;
    if (c.zostalo != bajtow || !c.zbuforuj(bajtow) || !c.wez(n.klucze, o.on.rozmiar) ||
        !c.wez(n.wartosci, o.on.rozmiar) || !c.wez(k.klucze, o.ok.rozmiar) || !c.wez(k.wartosci, o.ok.rozmiar) ||
        !c.zbierz())
        return false;
    std::uint64_t kluczy = 0, kontekstow = 0;
    if (!dobratablica(n, 1, o.rzad, static_cast<std::uint32_t>(symbole), kluczy) ||
        !dobratablica(k, 0, o.rzad - 1, static_cast<std::uint32_t>(symbole), kontekstow) || kluczy != o.ngramow ||
        kontekstow == 0 || !dosiegalna(n, o.on.najdalej, o.on.ziarno) || !dosiegalna(k, o.ok.najdalej, o.ok.ziarno))
        return false;
    n.maska = o.on.rozmiar - 1;
    n.najdalej = o.on.najdalej;
    n.ziarno = o.on.ziarno;
    k.maska = o.ok.rozmiar - 1;
    k.najdalej = o.ok.najdalej;
    k.ziarno = o.ok.ziarno;
    ngramy = std::move(n);
    konteksty = std::move(k);
    return true;
}

#ifndef _WIN32
// Windows reads the whole file at once, so only here is a file looked at twice.
bool takisam(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}
#endif

} // namespace

// The compact file's descriptor, kept open so that what is read later is
// the file checked now, and what it was then.
struct odroczonetablice {
    opisczesci czesci;
#ifndef _WIN32
    int plik = -1;
    struct stat opis {};
    std::uint64_t od = 0;
    ~odroczonetablice()
    {
        if (plik >= 0)
            close(plik);
    }
#else
    std::string bajty; // the whole file, read at once where there is no pread
#endif
};

bool czytajzwarty(const std::string &bajty, modeljezyka &model, std::uint64_t &rozmiartekstu)
{
    czytnik c{bajty.data(), bajty.size()};
    opisczesci o;
    modeljezyka m;
    if (!czytajpierwsza(c, m, rozmiartekstu, o) || !czytajtablice(c, o, m.symbole, m.ngramy, m.konteksty))
        return false;
    zbudujkrotkie(m);
    model = std::move(m);
    return true;
}

bool czytajodroczone(const odroczonetablice &o, modeljezyka &model)
{
    tablicangramow ngramy, konteksty;
#ifndef _WIN32
    // The same file as at its first read (kept open, but it may have been
    // written over in place since): else its tables are not trusted.
    struct stat teraz;
    if (fstat(o.plik, &teraz) != 0 || !takisam(teraz, o.opis))
        return false;
    czytnikpliku c(o.plik, static_cast<std::uint64_t>(o.opis.st_size), o.od, 0);
    if (!czytajtablice(c, o.czesci, model.symbole, ngramy, konteksty) || !c.koniec())
        return false;
#else
    czytnik c{o.bajty.data(), o.bajty.size()};
    if (!czytajtablice(c, o.czesci, model.symbole, ngramy, konteksty))
        return false;
#endif
    model.ngramy = std::move(ngramy);
    model.konteksty = std::move(konteksty);
    zbudujkrotkie(model);
    return true;
}

std::shared_ptr<odroczonetablice> wczytajpierwszaczesc(const std::string &sciezkatekstu, modeljezyka &model)
{
    const std::string sciezka = sciezkazwarta(sciezkatekstu);
    struct stat tekst, zwarty;
    if (stat(sciezkatekstu.c_str(), &tekst) != 0 || !S_ISREG(tekst.st_mode) ||
        stat(sciezka.c_str(), &zwarty) != 0 || starszyniz(zwarty, tekst))
        return nullptr;
    std::uint64_t rozmiartekstu = 0;
    modeljezyka m;
    auto o = std::make_shared<odroczonetablice>();
#ifndef _WIN32
    std::uint64_t rozmiar = 0;
    if (otworzmodel(sciezka, o->plik, o->opis, rozmiar).stan != stanmodelu::WCZYTANY || rozmiar > MAKSMODELU)
        return nullptr;
    czytnikpliku c(o->plik, rozmiar, 0, DLUGOSCNAGLOWKA);
    if (!czytajpierwsza(c, m, rozmiartekstu, o->czesci))
        return nullptr;
    o->od = c.miejsce;
#else
    if (przeczytajmodel(sciezka, o->bajty).stan != stanmodelu::WCZYTANY)
        return nullptr;
    czytnik c{o->bajty.data(), o->bajty.size()};
    if (!czytajpierwsza(c, m, rozmiartekstu, o->czesci))
        return nullptr;
    o->bajty.erase(0, o->bajty.size() - c.zostalo);
#endif
    if (rozmiartekstu != static_cast<std::uint64_t>(tekst.st_size))
        return nullptr;
    model = std::move(m);
    return o;
}
