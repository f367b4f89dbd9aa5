// The page: the controls, the live result, the charts and the key search's
// answer. The engine runs in a Web Worker made from the page's own text (a
// Blob URL, so that it works from file:// as from a server). What the page
// shows of the breaking is the engine's: no threshold or score is made here.
"use strict";

const WLASNY = "alfabet -a";
// Characters of a text or a result shown in its box: the rest is worked on
// and saved, not laid out, which for megabytes would take the browser
// seconds. A text longer than DUZY is kept beside its box, which shows its
// start.
const POKAZANE = 100000;
const DUZY = 1000000;
// Characters of each key's text in the list.
const PODGLAD = 90;
// Decryptions listed before "Show all".
const PIERWSZE = 10;
const PROBKI = {
  pl: ["Litwo! Ojczyzno moja! ty jesteś jak zdrowie. Ile cię trzeba cenić, ten tylko się dowie, kto cię stracił.", "polski-utf8"],
  en: ["It was the best of times, it was the worst of times, it was the age of wisdom, it was the age of foolishness.", "angielski"],
};

const $ = id => document.getElementById(id);
const stan = {
  opisy: {},         // alphabet's name -> its letters and weights
  liczby: null,      // the text's letter counts and every key's distance
  wynik: null,       // the result's bytes, for saving
  wyniktekst: "",    // and its text, or its start
  wynikcaly: true,   // ... whole
  duzy: null,        // a text too long for its box
  plik: null,        // a file opened: its bytes, worked on as they are
  wersja: 0,         // of the text, one more for every change
  wyslana: null,     // the version the worker holds
  odpowiedz: null,   // the key search's last answer
  trwa: false, czeka: false, policz: true,
  wybranyrecznie: false, // the alphabet is the user's choice: the page picks none
  dopasowanie: null, // what the page says of the alphabet and the text's letters
  wszystkie: false,  // every decryption listed, not the first few
};

// The worker and its answers, by request.
const praca = new Worker(URL.createObjectURL(new Blob([$("silnik").textContent], {type: "text/javascript"})));
const oczekujace = new Map();
let numer = 0;
praca.onmessage = z => {
  const {id, wynik, blad} = z.data;
  const o = oczekujace.get(id);
  oczekujace.delete(id);
  if (blad !== undefined) {
    pokazstan(() => t("bladpracy", blad), true);
    o.odrzuc(new Error(blad));
  } else {
    o.spelnij(wynik);
  }
};
function zapytaj(typ, dane) {
  return new Promise((spelnij, odrzuc) => {
    const id = ++numer;
    oczekujace.set(id, {spelnij, odrzuc});
    praca.postMessage(Object.assign({typ, id}, dane));
  });
}

// The text worked on: the box's, or the long one beside it.
function tekststrony() {
  return stan.duzy !== null ? stan.duzy : $("tekst").value;
}

// What a request says of the text: its version, and the text itself (or
// an opened file's bytes) when the worker does not hold that version yet.
function dotekstu() {
  const z = {wersja: stan.wersja};
  if (stan.wyslana !== stan.wersja) {
    if (stan.plik !== null)
      z.bajty = stan.plik.bajty;
    else
      z.tekst = tekststrony();
  }
  stan.wyslana = stan.wersja;
  return z;
}

// A new text: in its box, or, when long, beside it with its start shown.
function ustawtekst(tekst) {
  stan.plik = null;
  stan.duzy = tekst.length > DUZY ? tekst : null;
  pokaztekst(tekst, stan.duzy !== null);
  const dlugosc = tekst.length;
  napisz($("uwagatekstu"), stan.duzy !== null ? () => t("duzy", liczba(POKAZANE), liczba(dlugosc)) : null);
  zmientekst();
}

// Bytes to work on as they are, every one that is no letter kept: a file
// opened, or a result taken as the text. Its box shows them read in the
// encoding given, and cannot be typed in.
function ustawbajty(bajty, etykieta) {
  stan.duzy = null;
  stan.plik = {bajty, etykieta};
  const tekst = new TextDecoder(etykieta).decode(bajty);
  pokaztekst(tekst, true);
  const dlugosc = tekst.length;
  napisz($("uwagatekstu"), dlugosc > POKAZANE ? () => t("duzy", liczba(POKAZANE), liczba(dlugosc)) : null);
  zmientekst();
}

// A text kept beside its box (long, or a file's) shows its start there.
function pokaztekst(tekst, tylkodoczytania) {
  $("tekst").value = tylkodoczytania && tekst.length > POKAZANE ? tekst.slice(0, POKAZANE) : tekst;
  $("tekst").readOnly = tylkodoczytania;
  $("zamknij").hidden = !tylkodoczytania;
}

// A text changed: an answer of the key search belongs to the text it was
// given, so it goes with it; the alphabet is checked against its letters.
function zmientekst() {
  ++stan.wersja;
  stan.odpowiedz = null;
  pokazodpowiedz(null);
  odswiez(true);
  dopasujalfabet();
}

// The letter forms of an alphabet as characters, in its encoding.
function znaki(opis, formy) {
  if (opis.utf8 || opis.kodowanie === "utf-8")
    return formy.map(f => String.fromCodePoint(f));
  const dekoder = new TextDecoder(opis.kodowanie);
  return formy.map(f => dekoder.decode(Uint8Array.of(f)));
}

function alfabet() {
  return $("alfabet").value;
}
function opis() {
  return stan.opisy[alfabet()];
}
function klucz() {
  const k = Number($("klucz").value);
  return Number.isFinite(k) ? Math.max(-2147483648, Math.min(2147483647, Math.trunc(k))) : 0;
}
function wstecz() {
  return document.querySelector("input[name=tryb]:checked").value === "odszyfruj";
}
function reszta(k, n) {
  return n > 0 ? ((k % n) + n) % n : 0;
}

// ---- words that follow the page's language ----

// The texts set while the page runs, each element's as a function: switching
// the page's language calls every one anew, so that no line stays in the
// other language until the next action.
const napisy = new Map();
function napisz(e, f) {
  if (f)
    napisy.set(e, f);
  else
    napisy.delete(e);
  e.textContent = f ? f() : "";
}

function pokazstan(f, blad) {
  napisz($("stan"), f);
  $("stan").classList.toggle("blad", Boolean(blad));
}

// An alphabet's name for people: with its language's name when it has one
// of its own ("polski-utf8 (Polish)"); the one typed is "your alphabet".
function nazwazjezykiem(nazwa) {
  if (nazwa === WLASNY)
    return t("twojalfabet");
  const jezyk = NAZWYJEZYKOW[jezykstrony][nazwa.split("-")[0]];
  return jezyk && jezyk.toLowerCase() !== nazwa.toLowerCase() ? `${nazwa} (${jezyk})` : nazwa;
}

// ---- the live result ----

function odswiez(policz) {
  stan.policz = stan.policz || policz;
  if (!opis())
    return;
  if (stan.trwa) {
    stan.czeka = true;
    return;
  }
  przelicz();
}

async function przelicz() {
  stan.trwa = true;
  stan.czeka = false;
  const policz = stan.policz;
  stan.policz = false;
  try {
    const odp = await zapytaj("przelicz", Object.assign(dotekstu(),
      {alfabet: alfabet(), klucz: klucz(), wstecz: wstecz(), policz, pokazane: POKAZANE}));
    // A typed alphabet refused after the request was made, or a text the
    // worker lost: the next request, for what is chosen now, follows.
    if (odp.brak || odp.beztekstu) {
      stan.policz = true;
      stan.wyslana = null;
      stan.czeka = stan.czeka || Boolean(odp.beztekstu);
    } else {
      stan.wynik = odp.bajty;
      stan.wyniktekst = odp.tekst;
      stan.wynikcaly = odp.caly;
      $("wynik").value = odp.tekst;
      const bajtow = odp.bajty.length, ms = odp.ms.toFixed(1), caly = odp.caly;
      napisz($("uwagawyniku"), () => (caly ? "" : t("obciety", liczba(POKAZANE), liczba(bajtow)) + " ") +
        t("czasszyfru", liczba(bajtow), ms));
      if (odp.liczby)
        stan.liczby = odp.liczby;
    }
  } catch (e) {
    stan.policz = true;
  }
  stan.trwa = false;
  rysujczestosci();
  if (stan.czeka)
    przelicz();
}

// The key the result is the text decrypted with.
function kluczodleglosci(n) {
  return wstecz() ? reszta(klucz(), n) : reszta(-reszta(klucz(), n), n);
}

// The two charts of the letter frequencies, in the words of what the user
// does: in Encrypt mode the chosen key's result and every key's, in
// Decrypt mode the text decrypted with each.
function rysujczestosci() {
  const o = opis();
  if (!o || !stan.liczby || stan.liczby.ile.length !== o.ile)
    return;
  const n = o.ile;
  const k = reszta(klucz(), n);
  const d = kluczodleglosci(n);
  const ile = stan.liczby.ile;
  const razem = ile.reduce((a, b) => a + b, 0);
  // Letter i of the result is letter i + d of the text.
  const wyniku = [];
  for (let i = 0; i < n; ++i)
    wyniku.push(razem > 0 ? (100 * ile[(i + d) % n]) / razem : 0);
  // The engine's agreement of the text decrypted with each key, shown by
  // the user's key: in Encrypt mode key j's result is the text decrypted
  // with -j. Below 0% it is nothing alike all the same.
  const zgodnosci = stan.liczby.zgodnosci.map(z => Math.max(z, 0));
  const pokluczu = wstecz() ? zgodnosci : zgodnosci.map((_, j) => zgodnosci[reszta(-j, n)]);
  const najlepszy = wstecz() ? stan.liczby.najblizszy : reszta(-stan.liczby.najblizszy, n);
  const podpis = razem === 0 ? t("podpisliterpusty") :
    wstecz() ? t("podpisliterodszyfr", klucz(), pokluczu[k]) : t("podpisliterszyfr", klucz(), tn("miejsca", k, k), pokluczu[k]);
  rysujslupki($("wykresliter"), {
    tytul: t("wykresliter", nazwazjezykiem(alfabet())),
    opis: podpis,
    etykiety: znaki(o, o.male), jednostka: "%", wyroznij: -1,
    serie: [{nazwa: t("seriewag"), klasa: "wagi", wartosci: o.punkty.map(p => p / 100)},
            {nazwa: t("serietekstu"), klasa: "tekstu", wartosci: wyniku}],
  });
  $("podpisliter").textContent = podpis;
  const podpis2 = t(wstecz() ? "podpiszgodnosciodszyfr" : "podpiszgodnosciszyfr", klucz(), pokluczu[k],
                    pokluczu[najlepszy], najlepszy);
  rysujslupki($("wykresodleglosci"), {
    tytul: t(wstecz() ? "wykreszgodnosciodszyfr" : "wykreszgodnosciszyfr"),
    opis: podpis2,
    etykiety: pokluczu.map((_, j) => String(j)), jednostka: "%", gorna: 100, wyroznij: k, znacznik: "▲",
    serie: [{nazwa: "", klasa: "zgodnosc", wartosci: pokluczu,
             klasy: pokluczu.map((_, j) => (j === k ? "wybrany" : j === najlepszy ? "najlepszy" : ""))}],
  });
  $("podpisodleglosci").textContent = podpis2;
}

// ---- the alphabet and the key ----

function etykietajezyka(o) {
  const kodowanie = o.utf8 ? "UTF-8" : o.kodowanie === "utf-8" ? "ASCII" : o.kodowanie;
  return `${o.nazwa} — ${nazwajezyka(o.nazwa)}, ${tn("liter", o.ile, o.ile)}, ${kodowanie}`;
}

function wypelnijjezyki() {
  const lista = $("alfabet");
  const wybrany = lista.value;
  lista.replaceChildren();
  for (const nazwa of Object.keys(stan.opisy).filter(n => n !== WLASNY).sort()) {
    const opcja = new Option(etykietajezyka(stan.opisy[nazwa]), nazwa);
    lista.add(opcja);
  }
  lista.add(new Option(t("wlasny"), WLASNY));
  if (wybrany)
    lista.value = wybrany;
}

function ustawsuwak() {
  const o = opis();
  const n = o ? o.ile : 1;
  $("suwak").max = String(Math.max(n - 1, 0));
  $("suwak").value = String(reszta(klucz(), n));
  $("suwak").setAttribute("aria-label", t("suwak", Math.max(n - 1, 0)));
}

// Everything that follows the alphabet in the list, whoever chose it.
function zmienalfabet() {
  $("wlasnypole").hidden = alfabet() !== WLASNY;
  if (alfabet() === WLASNY && !stan.opisy[WLASNY])
    zmienwlasny();
  ustawsuwak();
  odswiez(true);
  dopasujalfabet();
}

// The alphabet the user chose: the page picks none for them from now on.
function wybierzalfabet(nazwa) {
  stan.wybranyrecznie = true;
  pokazdopasowanie(null);
  if (nazwa !== undefined)
    $("alfabet").value = nazwa;
  zmienalfabet();
}

// The engine's word on the alphabet and the text's letters: while the
// user has chosen none, the alphabet that shifts them all is taken; once
// they have, the letters theirs leaves as they are are named, as the
// command line names them, with the alphabet that shifts them.
async function dopasujalfabet() {
  const nazwa = alfabet();
  if (!opis() || nazwa === WLASNY)
    return pokazdopasowanie(null);
  const wersja = stan.wersja;
  const zapytanie = () => Object.assign(dotekstu(), {alfabet: nazwa});
  let odp = await zapytaj("dopasuj", zapytanie());
  if (odp && odp.beztekstu && stan.wersja === wersja) {
    stan.wyslana = null;
    odp = await zapytaj("dopasuj", zapytanie());
  }
  // A newer text or alphabet has its own request.
  if (stan.wersja !== wersja || alfabet() !== nazwa)
    return;
  if (!odp || odp.beztekstu || odp.alfabet === nazwa || !stan.opisy[odp.alfabet]) {
    if (stan.wybranyrecznie || !stan.dopasowanie || stan.dopasowanie.dobrany !== nazwa)
      pokazdopasowanie(null);
    return;
  }
  if (!stan.wybranyrecznie) {
    $("alfabet").value = odp.alfabet;
    zmienalfabet();
    pokazdopasowanie({dobrany: odp.alfabet, wszystkie: odp.pominietych === 0});
  } else if (odp.pominiete.length) {
    pokazdopasowanie({uzyty: nazwa, lepszy: odp.alfabet, pominiete: odp.pominiete});
  } else {
    pokazdopasowanie(null);
  }
}

function pokazdopasowanie(d) {
  stan.dopasowanie = d;
  const uwaga = $("uwagaalfabetu"), przycisk = $("uzyjalfabetu");
  $("dopasowanie").classList.toggle("ostrzezenie", Boolean(d && d.lepszy));
  przycisk.hidden = !(d && d.lepszy);
  if (!d) {
    napisz(uwaga, null);
    napisz(przycisk, null);
  } else if (d.dobrany) {
    napisz(uwaga, () => t(d.wszystkie ? "dobrany" : "dobranyczesc", d.dobrany));
    napisz(przycisk, null);
  } else {
    const litery = d.pominiete.map(f => String.fromCodePoint(f)).join(", ");
    napisz(uwaga, () => t("%s nie przesuwa liter: %s (zostaja jak byly); przesuwa je %s", d.uzyty, litery, d.lepszy));
    napisz(przycisk, () => t("uzyj", d.lepszy));
  }
}

async function zmienwlasny() {
  const litery = $("wlasny").value;
  const o = await zapytaj("alfabet", {litery});
  if (o.blad !== undefined) {
    delete stan.opisy[WLASNY];
    napisz($("bladalfabetu"), () => opisbledu(o));
    return;
  }
  napisz($("bladalfabetu"), null);
  stan.opisy[WLASNY] = Object.assign({nazwa: WLASNY, kodowanie: "utf-8"}, o);
  ustawsuwak();
  odswiez(true);
}

// What the command line says of such an -a alphabet (o: the engine's
// account of the refusal). The letters typed are UTF-8, so a form is a
// code point.
function opisbledu(o) {
  const forma = f => `'${String.fromCodePoint(f)}'`;
  const litera = n => t(" (litera %d)", n);
  let opis;
  switch (o.blad) {
  case "zaduzo": return tn("wiecej niz %d liter", 99, 99);
  case "bezliter": return t("nie ma w nim zadnej litery");
  case "jednalitera": return t("ma tylko jedna litere: zadne przesuniecie nie zmieniloby tekstu");
  case "powtorzenie":
    opis = t(o.mala ? "%s stoi juz jako litera %d (mala); takiego szyfru nie da sie odwrocic" :
                      "%s stoi juz jako litera %d (wielka); takiego szyfru nie da sie odwrocic",
             forma(o.forma), o.miejscepierwszej);
    break;
  default:
    opis = t(o.jednaforma ? "%s%s ma jedna forme, a %s%s dwie: szyfr zamienialby dwie formy w jedna i nie dalby sie odwrocic" :
                            "%s%s ma dwie formy, a %s%s jedna: szyfr zamienialby dwie formy w jedna i nie dalby sie odwrocic",
             forma(o.forma), litera(o.miejsce), forma(o.inna), litera(o.miejscepierwszej));
  }
  if (o.bezwielkosci)
    opis += t("; te litery bez wielkosci (wielkie litery tekstu zostaja jak byly): %s", o.bezwielkosci);
  if (o.dwukropek)
    opis += t("; ':' dzieli male:DUZE tylko w srodku, miedzy tyle samo liter");
  return opis;
}

function ustawklucz(k) {
  $("klucz").value = String(k);
  ustawsuwak();
  odswiez(false);
  rysujczestosci();
}

// ---- the key search ----

async function zlam() {
  const wybor = $("wybor").value === "=" ? alfabet() : "";
  if (wybor && !stan.opisy[wybor])
    return;
  $("zlam").disabled = true;
  stan.odpowiedz = null;
  stan.wszystkie = false;
  pokazliczenie();
  // The answer is shown only while the text is the one it was asked for:
  // a text changed meanwhile drops it, and what it would set.
  const wersja = stan.wersja;
  const aktualna = () => stan.wersja === wersja;
  try {
    const zapytanie = lista => Object.assign(dotekstu(), {wybor, punkty: $("punkty").checked, lista});
    let odp = await zapytaj("zlam", zapytanie(false));
    if (odp.beztekstu && aktualna()) {
      stan.wyslana = null;
      odp = await zapytaj("zlam", zapytanie(false));
    }
    if (!aktualna())
      return;
    // The answer first, then, on a long text, the list of every key. When
    // nothing fits, the user's alphabet and key stay: the best guess is
    // theirs to try.
    stan.odpowiedz = odp;
    pokazodpowiedz(odp);
    if (odp.jest && odp.pasuje)
      wez(odp.alfabet, odp.klucz);
    if (odp.jest && !odp.zlista) {
      const pelna = await zapytaj("zlam", zapytanie(true));
      if (pelna.jest && aktualna()) {
        stan.odpowiedz = Object.assign(pelna, {ms: odp.ms, mswczytania: odp.mswczytania, modele: odp.modele});
        pokazodpowiedz(stan.odpowiedz);
      }
    }
  } finally {
    $("zlam").disabled = false;
    if (stan.odpowiedz === null && aktualna())
      pokazodpowiedz(null);
  }
}

// The answer's lines as `cezar kryptoanaliza` writes them to standard
// error, without its "cezar: " before a message.
function wierszeodpowiedzi(odp) {
  if (odp.nicdolamania)
    return t("nie ma czego lamac: tekst nie ma liter zadnego alfabetu");
  let tekst = "";
  if (!odp.jezykwybrany && !odp.zmodelu)
    tekst += t("jezyk: %s\n", nazwaodpowiedzi(odp));
  else if (!odp.jezykwybrany && odp.drugijezyk)
    tekst += t("jezyk: %s (pewnosc %.1f%%; albo %s, %.1f%%)\n", nazwaodpowiedzi(odp), odp.pewnoscjezyka,
               jezykstrony === "en" ? odp.drugijezykang : odp.drugijezyk, odp.pewnoscdrugiego);
  else if (!odp.jezykwybrany)
    tekst += t("jezyk: %s (pewnosc %.1f%%)\n", nazwaodpowiedzi(odp), odp.pewnoscjezyka);
  tekst += odp.zmodelu ? t("klucz: %d (pewnosc %.1f%%)\n", odp.klucz, odp.pewnosc) : t("klucz: %d\n", odp.klucz);
  if (odp.zmodelu && odp.cyfry)
    tekst += t("cyfry: %d\n", odp.cyfry);
  if (!odp.pasuje)
    tekst += t("nic nie pasuje: przypadkowe znaki wyjasniaja tekst lepiej (%.1f%%)", odp.pewnoscszumu) + "\n";
  return tekst.trimEnd();
}

// A reading's name as the command line gives it in the page's language:
// the engine names it both ways.
function nazwaodpowiedzi(o) {
  const nazwa = jezykstrony === "en" ? o.jezykang : o.jezyk;
  return nazwa.startsWith(WLASNY) ? t(WLASNY) + nazwa.slice(WLASNY.length) : nazwa;
}

function pokazliczenie() {
  $("werdykt").className = "werdykt liczy";
  $("tytulwerdyktu").textContent = t("liczy");
  $("odpowiedz").textContent = "";
  $("czaslamania").textContent = "";
  $("najlepszy").hidden = true;
  $("listy").hidden = true;
}

// The verdict, a success or a warning that looks apart from one: what was
// found and what the page set for it, or that nothing fits, the user's
// alphabet and key as they were and the best guess a button away.
function pokazodpowiedz(odp) {
  const werdykt = $("werdykt");
  $("najlepszy").hidden = true;
  $("czaslamania").textContent = "";
  $("listy").hidden = true;
  if (!odp) {
    werdykt.className = "werdykt";
    $("tytulwerdyktu").textContent = "";
    $("odpowiedz").textContent = "";
    return;
  }
  const znaleziony = odp.jest && odp.pasuje;
  werdykt.className = "werdykt " + (znaleziony ? "znaleziony" : "ostrzezenie");
  $("tytulwerdyktu").textContent = znaleziony ? t("znaleziony", odp.klucz, nazwazjezykiem(odp.alfabet)) :
    odp.jest ? t("nicniepasuje") : "";
  $("odpowiedz").textContent = odp.jest || odp.nicdolamania ? wierszeodpowiedzi(odp) : t("bezwyniku");
  if (!odp.jest)
    return;
  if (!odp.pasuje) {
    $("najlepszy").hidden = false;
    $("najlepszy").textContent = t("najlepszy", odp.klucz, nazwazjezykiem(odp.alfabet));
  }
  $("czaslamania").textContent = odp.modele ? tn("czaslamaniadane", odp.modele, odp.ms.toFixed(1), odp.modele,
                                                 odp.mswczytania.toFixed(0)) : t("czaslamania", odp.ms.toFixed(1));
  if (odp.zlista) {
    $("listy").hidden = false;
    rysujpewnosci();
    pokazlisty(odp);
  }
}

// A key's probability, or by the menu's rule its agreement, as the engine
// gives them.
function pewnoscklucza(w) {
  return w.mapewnosc ? formatuj("%.1f%%", w.pewnosc) : w.zgodnosc !== undefined ? t("zgodnosc", w.zgodnosc) : t("brakpewnosci");
}
function wartoscklucza(w) {
  return w.mapewnosc ? w.pewnosc : w.zgodnosc !== undefined ? Math.max(w.zgodnosc, 0) : 0;
}

function rysujpewnosci() {
  const odp = stan.odpowiedz;
  if (!odp || !odp.jest || !odp.zlista)
    return;
  const n = odp.klucze.length;
  const wartosci = new Array(n).fill(0);
  for (const w of odp.klucze)
    wartosci[w.klucz] = wartoscklucza(w);
  const biezacy = alfabet() === odp.alfabet && wstecz() ? reszta(klucz(), n) : -1;
  const tytul = t(odp.zmodelu ? "wykrespewnosci" : "wykreszgodnosci", nazwazjezykiem(odp.alfabet));
  const najlepszy = odp.klucze.find(w => w.klucz === odp.klucz);
  const podpis = t("podpispewnosci", odp.klucz, najlepszy ? pewnoscklucza(najlepszy) : t("brakpewnosci"));
  rysujslupki($("wykrespewnosci"), {
    tytul, opis: podpis, etykiety: wartosci.map((_, k) => String(k)), jednostka: "%", gorna: 100,
    wyroznij: biezacy, znacznik: "▲",
    serie: [{nazwa: "", klasa: "zgodnosc", wartosci,
             klasy: wartosci.map((_, k) => (k === biezacy ? "wybrany" : k === odp.klucz ? "najlepszy" : ""))}],
  });
  $("podpispewnosci").textContent = podpis;
}

// The readings that write a decryption, as -w lists them: KEY NAME, or
// KEY+D NAME where the digits moved by D.
function opisodczytow(odczyty) {
  return odczyty.map(r => `${r.klucz}${r.cyfry ? "+" + r.cyfry : ""} ${nazwaodpowiedzi(r)}`).join(", ");
}

// A row of a list: a button that takes its alphabet and key, its parts in
// columns, each after its column's name for a screen reader (the names
// that the eye reads above the columns).
function wierszlisty(nazwa, k, czesci) {
  const li = document.createElement("li");
  const przycisk = document.createElement("button");
  przycisk.type = "button";
  przycisk.dataset.alfabet = nazwa;
  przycisk.dataset.klucz = k;
  for (const [klasa, napis, kolumna] of czesci) {
    const nazwakolumny = document.createElement("span");
    nazwakolumny.className = "ukryte";
    nazwakolumny.textContent = `${t(kolumna)}: `;
    const s = document.createElement("span");
    s.className = klasa;
    s.textContent = napis;
    przycisk.append(nazwakolumny, s);
    if (klasa !== "podglad")
      przycisk.append(Object.assign(document.createElement("span"), {className: "ukryte", textContent: ", "}));
  }
  przycisk.addEventListener("click", () => wez(nazwa, k));
  li.appendChild(przycisk);
  return li;
}

const podglad = tekst => tekst.replace(/\s+/g, " ").slice(0, PODGLAD);

// The key of a decryption in the answer's alphabet (every one of its keys
// writes one), for the list in the order of the keys; the others after.
function kluczwodpowiedzi(odp, w) {
  const r = w.odczyty.find(o => o.jezyk === odp.jezyk && o.alfabet === odp.alfabet);
  return r ? r.klucz : odp.klucze.length + w.odczyty[0].klucz;
}

function pokazlisty(odp) {
  let wszystkie = odp.odszyfrowania;
  if (document.querySelector("input[name=kolejnosc]:checked").value === "klucz")
    wszystkie = wszystkie.slice().sort((a, b) => kluczwodpowiedzi(odp, a) - kluczwodpowiedzi(odp, b));
  const pokazane = stan.wszystkie ? wszystkie : wszystkie.slice(0, PIERWSZE);
  $("odszyfrowania").replaceChildren(...pokazane.map(w => {
    const r = w.odczyty[0];
    return wierszlisty(r.alfabet, r.klucz, [["pewnosc", pewnoscklucza(w), "kolumnapewnosc"],
                                            ["nazwa", opisodczytow(w.odczyty), "kolumnaodczyty"],
                                            ["podglad", podglad(w.tekst), "kolumnatekst"]]);
  }));
  const przycisk = $("pokazwszystkie");
  przycisk.hidden = wszystkie.length <= PIERWSZE;
  przycisk.textContent = stan.wszystkie ? t("pokazmniej", PIERWSZE) : tn("pokazwszystkie", wszystkie.length, liczba(wszystkie.length));
  przycisk.setAttribute("aria-expanded", String(stan.wszystkie));
  zaznaczwziety();
}

// Marks in the lists the shift the result shows.
function zaznaczwziety() {
  for (const b of document.querySelectorAll("ol.klucze button")) {
    const o = stan.opisy[b.dataset.alfabet];
    const tak = o && b.dataset.alfabet === alfabet() && wstecz() && reszta(klucz(), o.ile) === Number(b.dataset.klucz);
    b.setAttribute("aria-current", tak ? "true" : "false");
  }
}

// Takes a shift, the answer's or one of the lists': its alphabet (the
// user's choice from now on), decryption and its key.
function wez(nazwa, k) {
  if (!stan.opisy[nazwa])
    return;
  document.querySelector("input[name=tryb][value=odszyfruj]").checked = true;
  $("klucz").value = String(k);
  wybierzalfabet(nazwa);
  rysujczestosci();
  rysujpewnosci();
  zaznaczwziety();
}

// ---- files ----

// Whether bytes are UTF-8 as the command line reads them: its characters
// beyond ASCII outnumber the bytes that begin none, so that a cut last
// character or a stray byte leaves a UTF-8 text UTF-8.
function wutf8(bajty) {
  let dobre = 0, zle = 0;
  for (const znak of new TextDecoder("utf-8").decode(bajty)) {
    const kod = znak.codePointAt(0);
    if (kod === 0xfffd)
      ++zle;
    else if (kod >= 0x80)
      ++dobre;
  }
  return zle === 0 || (dobre > 0 && dobre >= zle);
}

// A file is worked on as its bytes; it is shown as UTF-8 when it is that,
// else in the chosen alphabet's code page, or Central European's.
async function otworzplik(plik) {
  const bajty = new Uint8Array(await plik.arrayBuffer());
  let etykieta = "utf-8";
  if (wutf8(bajty)) {
    napisz($("uwagapliku"), () => t("plikwutf8", plik.name, liczba(bajty.length)));
  } else {
    const o = opis();
    etykieta = o && o.kodowanie !== "utf-8" ? o.kodowanie : "windows-1250";
    napisz($("uwagapliku"), () => t("plikniewutf8", etykieta));
  }
  ustawbajty(bajty, etykieta);
}

function zapiszwynik() {
  if (!stan.wynik)
    return;
  const a = document.createElement("a");
  a.href = URL.createObjectURL(new Blob([stan.wynik], {type: "text/plain"}));
  a.download = "cezar-wynik.txt";
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 10000);
}

// ---- the page's language ----

function przetlumacz() {
  document.documentElement.lang = jezykstrony;
  for (const e of document.querySelectorAll("[data-napis]"))
    e.textContent = t(e.dataset.napis);
  for (const [e, f] of napisy)
    e.textContent = f();
  $("jezykstrony").textContent = t("przelacz");
  $("jezykstrony").lang = t("przelaczjezyk");
  if (Object.keys(stan.opisy).length) {
    wypelnijjezyki();
    ustawsuwak();
    rysujczestosci();
    if (stan.odpowiedz)
      pokazodpowiedz(stan.odpowiedz);
    else if ($("werdykt").classList.contains("liczy"))
      $("tytulwerdyktu").textContent = t("liczy");
  }
}

// ---- start ----

function podlacz() {
  $("tekst").addEventListener("input", () => {
    if ($("tekst").value.length > DUZY || stan.plik !== null)
      ustawtekst($("tekst").value);
    else
      zmientekst();
  });
  $("zamknij").addEventListener("click", () => {
    napisz($("uwagapliku"), null);
    ustawtekst("");
    $("tekst").focus();
  });
  // Ctrl+Enter in the text breaks it, as the button does.
  $("tekst").addEventListener("keydown", z => {
    if (z.key === "Enter" && (z.ctrlKey || z.metaKey)) {
      z.preventDefault();
      zlam();
    }
  });
  $("alfabet").addEventListener("change", () => wybierzalfabet());
  $("uzyjalfabetu").addEventListener("click", () => {
    if (stan.dopasowanie && stan.dopasowanie.lepszy) {
      wybierzalfabet(stan.dopasowanie.lepszy);
      $("alfabet").focus();
    }
  });
  $("wlasny").addEventListener("input", zmienwlasny);
  for (const r of document.querySelectorAll("input[name=tryb]"))
    r.addEventListener("change", () => { odswiez(false); rysujczestosci(); zaznaczwziety(); rysujpewnosci(); });
  $("klucz").addEventListener("input", () => { ustawsuwak(); odswiez(false); rysujczestosci(); zaznaczwziety(); rysujpewnosci(); });
  $("suwak").addEventListener("input", () => ustawklucz(Number($("suwak").value)));
  $("suwak").addEventListener("input", () => { zaznaczwziety(); rysujpewnosci(); });
  $("zlam").addEventListener("click", zlam);
  $("najlepszy").addEventListener("click", () => {
    const odp = stan.odpowiedz;
    if (odp && odp.jest)
      wez(odp.alfabet, odp.klucz);
  });
  for (const r of document.querySelectorAll("input[name=kolejnosc]"))
    r.addEventListener("change", () => stan.odpowiedz && pokazlisty(stan.odpowiedz));
  $("pokazwszystkie").addEventListener("click", () => {
    stan.wszystkie = !stan.wszystkie;
    if (stan.odpowiedz)
      pokazlisty(stan.odpowiedz);
  });
  $("otworz").addEventListener("click", () => $("plik").click());
  $("plik").addEventListener("change", () => $("plik").files[0] && otworzplik($("plik").files[0]));
  $("zapisz").addEventListener("click", zapiszwynik);
  // Encrypt, then break what came out: the result becomes the text, a
  // file's its bytes.
  $("przenies").addEventListener("click", () => {
    const o = opis();
    if (stan.plik !== null && stan.wynik)
      ustawbajty(stan.wynik.slice(), o && o.kodowanie ? o.kodowanie : "utf-8");
    else
      ustawtekst(stan.wynikcaly || !stan.wynik ? stan.wyniktekst :
        new TextDecoder(o && o.kodowanie ? o.kodowanie : "utf-8").decode(stan.wynik));
    $("tekst").focus();
  });
  $("jezykstrony").addEventListener("click", () => {
    jezykstrony = t("przelaczjezyk");
    zapamietajjezyk(jezykstrony);
    przetlumacz();
  });
  let szerokosc = window.innerWidth;
  window.addEventListener("resize", () => {
    if (window.innerWidth === szerokosc)
      return;
    szerokosc = window.innerWidth;
    rysujczestosci();
    rysujpewnosci();
  });
}

async function start() {
  przetlumacz();
  podlacz();
  const [probka, jezyk] = PROBKI[jezykstrony];
  ustawtekst(probka);
  const {jezyki} = await zapytaj("uruchom", {dane: $("dane").textContent});
  for (const o of jezyki)
    stan.opisy[o.nazwa] = o;
  wypelnijjezyki();
  $("alfabet").value = stan.opisy[jezyk] ? jezyk : jezyki[0].nazwa;
  const ile = jezyki.length;
  pokazstan(() => tn("gotowe", ile, ile));
  przetlumacz();
  document.body.dataset.gotowe = "tak";
  ustawsuwak();
  odswiez(true);
  dopasujalfabet();
}

start();
