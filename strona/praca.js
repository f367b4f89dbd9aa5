// The page's Web Worker, after the engine's script: it writes the alphabets
// and, when a search first needs them, the inflated models into the engine's
// file system, turns texts into the bytes of each alphabet's encoding and
// back, and answers the page's requests one at a time.
"use strict";

let silnik = null;
// The engine's state, one object of the engine's (silnik.cpp's silnikstrony),
// made once and asked everything.
let stan = null;
let dane = null;
const kodery = {};

// The bytes of a text in an encoding, and back: UTF-8 by the browser's own
// coders; a code page by the table its decoder gives, a character it lacks
// becoming '?'.
function koder(etykieta) {
  if (kodery[etykieta])
    return kodery[etykieta];
  const dekoder = new TextDecoder(etykieta);
  let zakoduj;
  if (etykieta === "utf-8") {
    const enkoder = new TextEncoder();
    zakoduj = tekst => enkoder.encode(tekst);
  } else {
    const bajt = new Map();
    for (let b = 255; b >= 0; --b)
      bajt.set(dekoder.decode(Uint8Array.of(b)), b);
    zakoduj = tekst => {
      const wynik = new Uint8Array(tekst.length);
      let n = 0;
      for (const znak of tekst)
        wynik[n++] = bajt.has(znak) ? bajt.get(znak) : 0x3f;
      return wynik.subarray(0, n);
    };
  }
  kodery[etykieta] = {zakoduj, odkoduj: bajty => dekoder.decode(bajty)};
  return kodery[etykieta];
}

function kodowanie(alfabet) {
  return dane.kodowania[alfabet] || "utf-8";
}

function zbase64(tekst) {
  const s = atob(tekst);
  const bajty = new Uint8Array(s.length);
  for (let i = 0; i < s.length; ++i)
    bajty[i] = s.charCodeAt(i);
  return bajty;
}

async function rozpakuj(bajty) {
  const strumien = new Blob([bajty]).stream().pipeThrough(new DecompressionStream("gzip"));
  return new Uint8Array(await new Response(strumien).arrayBuffer());
}

async function uruchom(tekstdanych) {
  dane = JSON.parse(tekstdanych);
  silnik = await cezarsilnik();
  stan = new silnik.silnikstrony();
  silnik.FS.mkdir("/dane");
  const jezyki = [];
  for (const nazwa of Object.keys(dane.jezyki)) {
    silnik.FS.writeFile(`/dane/${nazwa}.txt`, zbase64(dane.jezyki[nazwa]));
    const opis = stan.dodajjezyk(nazwa);
    if (opis.odmowa === undefined)
      jezyki.push(Object.assign({nazwa, kodowanie: kodowanie(nazwa)}, opis));
  }
  for (const nazwa of [...Object.keys(dane.modele), ...Object.keys(dane.pochodne)])
    stan.dodajmodel(nazwa);
  return {jezyki};
}

function skrot(bajty) {
  let h = 0x811c9dc5;
  for (const b of bajty)
    h = Math.imul(h ^ b, 0x01000193) >>> 0;
  return h;
}

// A model in a code page from the UTF-8 model it was shipped as: that one's
// lines in the code page, with its own few lines; checked by its length and
// hash, so that a browser's other table of the code page cannot go unseen.
function odbuduj(nazwa, zrodlo) {
  const p = dane.pochodne[nazwa];
  const wiersze = new TextDecoder("utf-8").decode(zrodlo).split("\n");
  for (const [i, w] of Object.entries(p.wiersze))
    wiersze[Number(i)] = w;
  const bajty = koder(kodowanie(nazwa)).zakoduj(wiersze.join("\n"));
  if (bajty.length !== p.dlugosc || skrot(bajty) !== p.skrot)
    throw new Error(`${nazwa}.ngramy: rebuilt from ${p.z}.ngramy, it is not the shipped model`);
  return bajty;
}

// The models a search reads, inflated into the file system for the engine
// to read once; it keeps what it read, so the files go again.
async function wpiszmodele(nazwy) {
  const rozpakowane = {};
  const rozpakowany = nazwa => (rozpakowane[nazwa] = rozpakowane[nazwa] || rozpakuj(zbase64(dane.modele[nazwa])));
  const bajty = await Promise.all(nazwy.map(async nazwa =>
    dane.pochodne[nazwa] ? odbuduj(nazwa, await rozpakowany(dane.pochodne[nazwa].z)) : rozpakowany(nazwa)));
  nazwy.forEach((nazwa, i) => silnik.FS.writeFile(`/dane/${nazwa}.ngramy`, bajty[i]));
  return () => nazwy.forEach(nazwa => silnik.FS.unlink(`/dane/${nazwa}.ngramy`));
}

// The page's text, sent once for every change and kept with its bytes in
// each encoding asked for, so that a new key sends no text; a request with
// a text of its own and no version keeps nothing. A file's bytes are the
// text's bytes in every encoding: nothing is converted.
let biezacy = {wersja: null, napis: "", bajty: {}};
function bajtytekstu(z, etykieta) {
  let t = biezacy;
  if (z.wersja === undefined)
    t = {napis: z.tekst, bajty: {}};
  else if (z.bajty !== undefined)
    t = biezacy = {wersja: z.wersja, surowe: z.bajty, bajty: {}};
  else if (z.tekst !== undefined)
    t = biezacy = {wersja: z.wersja, napis: z.tekst, bajty: {}};
  else if (z.wersja !== biezacy.wersja)
    return null;
  if (t.surowe !== undefined)
    return t.surowe;
  if (!t.bajty[etykieta])
    t.bajty = {[etykieta]: koder(etykieta).zakoduj(t.napis)};
  return t.bajty[etykieta];
}

// The start of a long result as text, for the page to show: whole when it
// is short.
function poczatektekstu(etykieta, bajty, znakow) {
  if (bajty.length <= 4 * znakow) {
    const tekst = koder(etykieta).odkoduj(bajty);
    if (tekst.length <= znakow)
      return {tekst, caly: true};
    return {tekst: tekst.slice(0, znakow), caly: false};
  }
  // A decoder of its own: a stream's cut character stays in it.
  const tekst = new TextDecoder(etykieta).decode(bajty.subarray(0, 4 * znakow), {stream: true});
  return {tekst: tekst.slice(0, znakow), caly: false};
}

function przelicz(z) {
  const etykieta = kodowanie(z.alfabet);
  const bajty = bajtytekstu(z, etykieta);
  if (bajty === null)
    return {beztekstu: true};
  const poczatek = performance.now();
  const wynik = stan.szyfrujalfabetem(z.alfabet, bajty, z.klucz, z.wstecz);
  const ms = performance.now() - poczatek;
  // An alphabet typed in that was refused after the request was made.
  if (wynik === null)
    return {brak: true};
  const odp = Object.assign({bajty: wynik, ms}, poczatektekstu(etykieta, wynik, z.pokazane || Infinity));
  if (z.policz)
    odp.liczby = stan.policz(z.alfabet, bajty);
  return odp;
}

async function zlam(z) {
  const wybor = z.wybor;
  const etykieta = wybor && wybor !== "alfabet -a" ? kodowanie(wybor) : "utf-8";
  const k = koder(etykieta);
  const bajty = bajtytekstu(z, etykieta);
  if (bajty === null)
    return {beztekstu: true};
  const potrzebne = stan.potrzebnemodele(wybor, z.punkty);
  const wczytanie = performance.now();
  const usun = await wpiszmodele(potrzebne);
  const poczatek = performance.now();
  const odp = stan.zlam(wybor, bajty, z.punkty, Boolean(z.lista));
  const ms = performance.now() - poczatek;
  usun();
  // Each decryption's text is its alphabet's bytes, read in its encoding.
  for (const w of odp.odszyfrowania || [])
    w.tekst = koder(kodowanie(w.alfabet)).odkoduj(w.tekst);
  odp.ms = ms;
  odp.mswczytania = poczatek - wczytanie;
  odp.modele = potrzebne.length;
  return odp;
}

// The alphabet that fits the text's letters, by the engine, for an alphabet
// whose texts are UTF-8: those of a code page get none.
function dopasuj(z) {
  if (kodowanie(z.alfabet) !== "utf-8")
    return null;
  const bajty = bajtytekstu(z, "utf-8");
  if (bajty === null)
    return {beztekstu: true};
  return stan.dopasuj(z.alfabet, bajty);
}

const zadania = {
  uruchom: z => uruchom(z.dane),
  przelicz,
  zlam,
  dopasuj,
  alfabet: z => stan.ustawalfabet(new TextEncoder().encode(z.litery)),
};

// One request at a time, in order, each answered with its id.
let kolejka = Promise.resolve();
onmessage = zdarzenie => {
  const z = zdarzenie.data;
  kolejka = kolejka.then(async () => {
    try {
      const wynik = await zadania[z.typ](z);
      const przekaz = wynik && wynik.bajty ? [wynik.bajty.buffer] : [];
      postMessage({id: z.id, wynik}, przekaz);
    } catch (blad) {
      postMessage({id: z.id, blad: String(blad && blad.stack || blad)});
    }
  });
};
