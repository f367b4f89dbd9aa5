// The page: the controls, the live result, the charts and the key search's
// answer. The engine runs in a Web Worker made from the page's own text (a
// Blob URL, so that it works from file:// as from a server).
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
    pokazstan(t("bladpracy", blad), true);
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
  $("uwagatekstu").textContent = stan.duzy !== null ? t("duzy", liczba(POKAZANE), liczba(tekst.length)) : "";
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
  $("uwagatekstu").textContent = tekst.length > POKAZANE ? t("duzy", liczba(POKAZANE), liczba(tekst.length)) : "";
  zmientekst();
}

// A text kept beside its box (long, or a file's) shows its start there.
function pokaztekst(tekst, tylkodoczytania) {
  $("tekst").value = tylkodoczytania && tekst.length > POKAZANE ? tekst.slice(0, POKAZANE) : tekst;
  $("tekst").readOnly = tylkodoczytania;
  $("zamknij").hidden = !tylkodoczytania;
}

// A text changed: an answer of the key search belongs to the text it was
// given, so it goes with it.
function zmientekst() {
  ++stan.wersja;
  stan.odpowiedz = null;
  $("odpowiedz").textContent = "";
  $("czaslamania").textContent = "";
  $("pewnosci").hidden = true;
  $("listy").hidden = true;
  odswiez(true);
}

function pokazstan(tekst, blad) {
  $("stan").textContent = tekst;
  $("stan").classList.toggle("blad", Boolean(blad));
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
      $("uwagawyniku").textContent = (odp.caly ? "" : t("obciety", liczba(POKAZANE), liczba(odp.bajty.length)) + " ") +
        t("czasszyfru", liczba(odp.bajty.length), odp.ms.toFixed(1));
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

// The distance's key: the result is the text decrypted with it.
function kluczodleglosci(n) {
  return wstecz() ? reszta(klucz(), n) : reszta(-reszta(klucz(), n), n);
}

function rysujczestosci() {
  const o = opis();
  if (!o || !stan.liczby || stan.liczby.ile.length !== o.ile)
    return;
  const n = o.ile;
  const d = kluczodleglosci(n);
  const ile = stan.liczby.ile;
  const razem = ile.reduce((a, b) => a + b, 0);
  // Letter i of the result is letter i + d of the text.
  const wyniku = [];
  for (let i = 0; i < n; ++i)
    wyniku.push(razem > 0 ? (100 * ile[(i + d) % n]) / razem : 0);
  const litery = znaki(o, o.male);
  const odleglosci = stan.liczby.odleglosci;
  const zgodnosci = stan.liczby.zgodnosci;
  let podpis = razem > 0 ? t("podpisliter", liczba(odleglosci[d]), zgodnosci[d]) : t("podpisliterpusty");
  if (!wstecz())
    podpis += " " + t("rownowaznik", klucz(), d);
  rysujslupki($("wykresliter"), {
    tytul: t("wykresliter", nazwaalfabetu(alfabet())),
    opis: podpis,
    etykiety: litery, jednostka: "%", wyroznij: -1,
    serie: [{nazwa: t("seriewag"), klasa: "wagi", wartosci: o.punkty.map(p => p / 100)},
            {nazwa: t("serietekstu"), klasa: "tekstu", wartosci: wyniku}],
  });
  $("podpisliter").textContent = podpis;
  rysujslupki($("wykresodleglosci"), {
    tytul: t("wykresodleglosci"),
    opis: t("podpisodleglosci", d, zgodnosci[d], stan.liczby.najblizszy),
    etykiety: zgodnosci.map((_, k) => String(k)), jednostka: "%", gorna: 100, wyroznij: d, znacznik: "▲",
    serie: [{nazwa: "", klasa: "zgodnosc", wartosci: zgodnosci.map(z => Math.max(z, 0)),
             klasy: zgodnosci.map((_, k) => (k === d ? "wybrany" : k === stan.liczby.najblizszy ? "najlepszy" : ""))}],
  });
  $("podpisodleglosci").textContent = t("podpisodleglosci", d, zgodnosci[d], stan.liczby.najblizszy);
}

// ---- the alphabet and the key ----

function nazwaalfabetu(nazwa) {
  return nazwa === WLASNY ? t(WLASNY) : nazwa;
}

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

function zmienalfabet() {
  $("wlasnypole").hidden = alfabet() !== WLASNY;
  if (alfabet() === WLASNY && !stan.opisy[WLASNY])
    zmienwlasny();
  ustawsuwak();
  odswiez(true);
}

async function zmienwlasny() {
  const litery = $("wlasny").value;
  const o = await zapytaj("alfabet", {litery});
  if (o.blad !== undefined) {
    delete stan.opisy[WLASNY];
    $("bladalfabetu").textContent = opisbledu(o);
    return;
  }
  $("bladalfabetu").textContent = "";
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
  $("odpowiedz").textContent = t("liczy");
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
    // The answer first, then, on a long text, the list of every key.
    stan.odpowiedz = odp;
    pokazodpowiedz(odp);
    if (odp.jest)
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
  }
}

// The answer's lines as `cezar kryptoanaliza` writes them to standard error.
function wierszeodpowiedzi(odp) {
  if (odp.nicdolamania)
    return "cezar: " + t("nie ma czego lamac: tekst nie ma liter zadnego alfabetu");
  let tekst = "";
  if (!odp.jezykwybrany && !odp.zmodelu)
    tekst += t("jezyk: %s\n", nazwaodpowiedzi(odp.jezyk));
  else if (!odp.jezykwybrany && odp.drugijezyk)
    tekst += t("jezyk: %s (pewnosc %.1f%%; albo %s, %.1f%%)\n", nazwaodpowiedzi(odp.jezyk), odp.pewnoscjezyka,
               odp.drugijezyk, odp.pewnoscdrugiego);
  else if (!odp.jezykwybrany)
    tekst += t("jezyk: %s (pewnosc %.1f%%)\n", nazwaodpowiedzi(odp.jezyk), odp.pewnoscjezyka);
  tekst += odp.zmodelu ? t("klucz: %d (pewnosc %.1f%%)\n", odp.klucz, odp.pewnosc) : t("klucz: %d\n", odp.klucz);
  if (odp.zmodelu && odp.cyfry)
    tekst += t("cyfry: %d\n", odp.cyfry);
  if (!odp.pasuje)
    tekst += "cezar: " + t("nic nie pasuje: przypadkowe znaki wyjasniaja tekst lepiej (%.1f%%)", odp.pewnoscszumu) + "\n";
  return tekst.trimEnd();
}

function nazwaodpowiedzi(nazwa) {
  return nazwa.startsWith(WLASNY) ? t(WLASNY) + nazwa.slice(WLASNY.length) : nazwa;
}

function pokazodpowiedz(odp) {
  $("czaslamania").textContent = "";
  $("listy").hidden = !odp.zlista;
  $("pewnosci").hidden = !odp.zlista;
  if (!odp.jest) {
    $("odpowiedz").textContent = odp.nicdolamania ? wierszeodpowiedzi(odp) : t("bezwyniku");
    $("pewnosci").hidden = true;
    $("listy").hidden = true;
    return;
  }
  $("odpowiedz").textContent = wierszeodpowiedzi(odp);
  $("czaslamania").textContent = tn("czaslamania", odp.modele, odp.ms.toFixed(1), odp.modele, odp.mswczytania.toFixed(0));
  if (odp.zlista) {
    rysujpewnosci();
    pokazlisty(odp);
  }
}

// A key's probability, or by the menu's rule its agreement, as the engine
// gives them.
function pewnoscklucza(w) {
  return w.mapewnosc ? formatuj("%.1f%%", w.pewnosc) : w.zgodnosc !== undefined ? t("zgodnosc", w.zgodnosc) : t("brakpewnosci");
}

function rysujpewnosci() {
  const odp = stan.odpowiedz;
  if (!odp || !odp.jest || !odp.zlista)
    return;
  const n = odp.klucze.length;
  const wartosci = new Array(n).fill(0);
  for (const w of odp.klucze)
    wartosci[w.klucz] = w.mapewnosc ? w.pewnosc : Math.max(w.zgodnosc, 0);
  const biezacy = alfabet() === odp.alfabet && wstecz() ? reszta(klucz(), n) : -1;
  const tytul = t(odp.zmodelu ? "wykrespewnosci" : "wykreszgodnosci", nazwaodpowiedzi(odp.jezyk));
  const najlepszy = odp.klucze.find(w => w.klucz === odp.klucz);
  const podpis = t("podpispewnosci", odp.klucz, najlepszy ? pewnoscklucza(najlepszy) : t("brakpewnosci"));
  $("pewnosci").hidden = false;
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
  return odczyty.map(r => `${r.klucz}${r.cyfry ? "+" + r.cyfry : ""} ${nazwaodpowiedzi(r.jezyk)}`).join(", ");
}

// A decryption of the list: its probability, its readings and the start of
// its text; taking it takes its first reading.
function wierszodszyfrowania(w) {
  const r = w.odczyty[0];
  const li = document.createElement("li");
  const przycisk = document.createElement("button");
  przycisk.type = "button";
  przycisk.dataset.alfabet = r.alfabet;
  przycisk.dataset.klucz = r.klucz;
  const pewnosc = pewnoscklucza(w);
  const czesci = [["pewnosc", pewnosc], ["nazwa", opisodczytow(w.odczyty)],
                  ["podglad", w.tekst.replace(/\s+/g, " ").slice(0, PODGLAD)]];
  for (const [klasa, napis] of czesci) {
    const s = document.createElement("span");
    s.className = klasa;
    s.textContent = napis;
    przycisk.appendChild(s);
  }
  przycisk.setAttribute("aria-label", t("wez", r.klucz, nazwaodpowiedzi(r.jezyk), pewnosc));
  przycisk.addEventListener("click", () => wez(r.alfabet, r.klucz));
  li.appendChild(przycisk);
  return li;
}

function pokazlisty(odp) {
  $("klucze").replaceChildren(...odp.odszyfrowania.map(wierszodszyfrowania));
  $("listy").hidden = false;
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

// Takes a shift: its alphabet, decryption and its key.
function wez(nazwa, k) {
  if (!stan.opisy[nazwa])
    return;
  $("alfabet").value = nazwa;
  $("wlasnypole").hidden = nazwa !== WLASNY;
  document.querySelector("input[name=tryb][value=odszyfruj]").checked = true;
  ustawklucz(k);
  odswiez(true);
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
    $("uwagapliku").textContent = t("plikwutf8", plik.name, liczba(bajty.length));
  } else {
    const o = opis();
    etykieta = o && o.kodowanie !== "utf-8" ? o.kodowanie : "windows-1250";
    $("uwagapliku").textContent = t("plikniewutf8", etykieta);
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
  $("jezykstrony").textContent = t("przelacz");
  $("jezykstrony").lang = t("przelaczjezyk");
  if (Object.keys(stan.opisy).length) {
    const ile = Object.keys(stan.opisy).filter(n => n !== WLASNY).length;
    pokazstan(tn("gotowe", ile, ile));
    wypelnijjezyki();
    ustawsuwak();
    rysujczestosci();
    if (stan.odpowiedz)
      pokazodpowiedz(stan.odpowiedz);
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
    $("uwagapliku").textContent = "";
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
  $("alfabet").addEventListener("change", zmienalfabet);
  $("wlasny").addEventListener("input", zmienwlasny);
  for (const r of document.querySelectorAll("input[name=tryb]"))
    r.addEventListener("change", () => { odswiez(false); rysujczestosci(); zaznaczwziety(); rysujpewnosci(); });
  $("klucz").addEventListener("input", () => { ustawsuwak(); odswiez(false); rysujczestosci(); zaznaczwziety(); rysujpewnosci(); });
  $("suwak").addEventListener("input", () => ustawklucz(Number($("suwak").value)));
  $("suwak").addEventListener("input", () => { zaznaczwziety(); rysujpewnosci(); });
  $("zlam").addEventListener("click", zlam);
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
  przetlumacz();
  document.body.dataset.gotowe = "tak";
  ustawsuwak();
  odswiez(true);
}

start();
