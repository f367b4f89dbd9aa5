// The page in a real browser: Debian's headless Chromium, driven by
// puppeteer-core, opens the built cezar.html from disk, types, encrypts,
// breaks and takes another shift, and gets the same answers as the command
// line on a table of texts; any console error, failed script or request to
// the network fails it. Screenshots (desktop and phone width) and the
// benchmark's figures go to the results folder.
//
//   node strona_test.js --strona cezar.html --cezar build/console/cezar --dane dane --wyniki FOLDER
"use strict";

const assert = require("assert");
const fs = require("fs");
const os = require("os");
const path = require("path");
const {spawnSync, execFileSync} = require("child_process");
const puppeteer = require("puppeteer-core");

function argumenty() {
  const a = {};
  const lista = process.argv.slice(2);
  for (let i = 0; i < lista.length; i += 2)
    a[lista[i].replace(/^--/, "")] = lista[i + 1];
  for (const k of ["strona", "cezar", "dane", "wyniki"])
    if (!a[k])
      throw new Error(`missing --${k}`);
  return a;
}
const A = argumenty();
fs.mkdirSync(A.wyniki, {recursive: true});

function chromium() {
  for (const nazwa of ["chromium", "chromium-browser"]) {
    const r = spawnSync("sh", ["-c", `command -v ${nazwa}`], {encoding: "utf8"});
    if (r.status === 0 && r.stdout.trim())
      return r.stdout.trim();
  }
  throw new Error("no chromium on PATH");
}

// The command line on bytes, in the C locale so that its words are the
// catalogue's keys: stdout, stderr's lines and the status.
function cezar(args, wejscie, lokalizacja) {
  const env = Object.assign({}, process.env, {LC_ALL: lokalizacja || "C", LANGUAGE: ""});
  delete env.CEZAR_DANE;
  const r = spawnSync(A.cezar, [...args.slice(0, 1), "-d", A.dane, ...args.slice(1)],
                      {input: wejscie, env, maxBuffer: 1 << 28});
  return {wyjscie: r.stdout, bledy: r.stderr.toString("utf8"), status: r.status};
}
const utf8 = tekst => Buffer.from(tekst, "utf8");

// A text in a code page, by Python's codec.
function wkodzie(tekst, kodek) {
  return execFileSync("python3", ["-c", `import sys; sys.stdout.buffer.write(sys.stdin.read().encode("${kodek}"))`],
                      {input: tekst});
}

// What kryptoanaliza answered, as numbers, from its standard error.
function odpowiedzcli(bledy, status) {
  const o = {pasuje: status !== 3};
  let m;
  if ((m = /^jezyk: (.*?)(?: \(pewnosc ([\d.]+)%(?:; albo (.*), ([\d.]+)%)?\))?$/m.exec(bledy))) {
    o.jezyk = m[1];
    if (m[2] !== undefined)
      o.pewnoscjezyka = m[2];
    if (m[3] !== undefined)
      o.drugi = `${m[3]} ${m[4]}`;
  }
  if ((m = /^klucz: (-?\d+)(?: \(pewnosc ([\d.]+)%\))?$/m.exec(bledy))) {
    o.klucz = Number(m[1]);
    if (m[2] !== undefined)
      o.pewnosc = m[2];
  }
  if ((m = /^cyfry: (-?\d+)$/m.exec(bledy)))
    o.cyfry = Number(m[1]);
  if (/^cezar: nie ma czego lamac/m.test(bledy))
    return {nicdolamania: true};
  return o;
}

// The page's answer, rounded as the command line prints it.
function odpowiedzstrony(odp) {
  if (odp.nicdolamania)
    return {nicdolamania: true};
  const o = {pasuje: odp.pasuje, klucz: odp.klucz};
  if (!odp.jezykwybrany) {
    o.jezyk = odp.jezyk;
    if (odp.zmodelu)
      o.pewnoscjezyka = odp.pewnoscjezyka.toFixed(1);
    if (odp.zmodelu && odp.drugijezyk)
      o.drugi = `${odp.drugijezyk} ${odp.pewnoscdrugiego.toFixed(1)}`;
  }
  if (odp.zmodelu)
    o.pewnosc = odp.pewnosc.toFixed(1);
  if (odp.zmodelu && odp.cyfry)
    o.cyfry = odp.cyfry;
  return o;
}

// -w's list as the command line writes it: for each decryption its
// probability, the readings its line shows and how many it has.
function listacli(wyjscie) {
  const linie = wyjscie.split("\n");
  const lista = [];
  for (let i = 0; i + 1 < linie.length; i += 2) {
    const m = /^(.*?)(?: \(\+(\d+)\))?$/.exec(linie[i + 1].trim());
    const odczyty = m[1].split(", ");
    lista.push({pewnosc: linie[i].slice(0, 6).trim(), odczyty, razem: odczyty.length + (m[2] ? Number(m[2]) : 0)});
  }
  return lista;
}

// The page's list in the same terms, its readings cut where the command
// line's line cut them.
function listastrony(odszyfrowania, cli) {
  return odszyfrowania.map((w, i) => ({
    pewnosc: w.mapewnosc ? `${w.pewnosc.toFixed(1)}%` : "-",
    odczyty: w.odczyty.map(r => `${r.klucz}${r.cyfry ? "+" + r.cyfry : ""} ${r.jezyk}`)
      .slice(0, cli[i] ? cli[i].odczyty.length : undefined),
    razem: w.odczyty.length,
  }));
}

// Texts whose answer the page must give as the command line does: the
// search's choice (a language for -j, the typed alphabet for -a), and the
// menu's rule for -m punkty.
function tabela() {
  const szyfr = (tekst, jezyk, k) => cezar(["szyfruj", "-j", jezyk, "-k", String(k)], utf8(tekst)).wyjscie.toString("utf8");
  const dlugi = fs.readFileSync(path.join(A.dane, "README.md"), "utf8").slice(0, 9000);
  let losowe = "";
  for (let i = 0, x = 7; i < 60; ++i) {
    x = (x * 1103515245 + 12345) % 2147483648;
    losowe += "qwxzjvkfbg"[x % 10] + (i % 6 === 5 ? " " : "");
  }
  return [
    {nazwa: "polski 10 liter", tekst: szyfr("Pies ma kość", "polski-utf8", 7), lista: true},
    {nazwa: "angielski", tekst: szyfr("Attack at dawn, the bridge is ours", "angielski", 13)},
    {nazwa: "rosyjski", tekst: szyfr("Съешь же ещё этих мягких французских булок", "rosyjski-utf8", 5)},
    {nazwa: "grecki", tekst: szyfr("Η γλώσσα μου έδωσαν ελληνική", "grecki-utf8", 9)},
    {nazwa: "czeski", tekst: szyfr("Příliš žluťoučký kůň úpěl ďábelské ódy", "czeski-utf8", 20)},
    {nazwa: "niemiecki", tekst: szyfr("Zwölf Boxkämpfer jagen Viktor quer über den großen Sylter Deich", "niemiecki-utf8", 4)},
    {nazwa: "rot47", tekst: szyfr("Meet me at 10pm, bring the map!", "rot47", 47)},
    {nazwa: "losowe litery", tekst: losowe},
    {nazwa: "bez liter", tekst: "2026-12-25 10:42 -> 17:05 !!"},
    {nazwa: "ROT18", tekst: cezar(["szyfruj", "-j", "angielski", "-k", "13", "-c", "5"],
                                  utf8("On 1999-12-31 at 23:59 the server logged 1024 requests from 192.168.1.10 and 10.0.0.2."))
      .wyjscie.toString("utf8"), lista: true},
    {nazwa: "dlugi tekst, probka z kawalkow", tekst: szyfr(dlugi, "angielski", 11), lista: true},
    {nazwa: "-j polski-utf8", tekst: szyfr("Zażółć gęślą jaźń i tak dalej", "polski-utf8", 3), wybor: "polski-utf8"},
    {nazwa: "-j polski-utf8-32 (model polski-utf8)", tekst: szyfr("Chrząszcz brzmi w trzcinie", "polski-utf8-32", 30), wybor: "polski-utf8-32"},
    {nazwa: "-j polski-cp1250 (model odbudowany z polski-utf8)", tekst: szyfr("Spotkajmy się o północy pod starym dębem", "polski-utf8", 9),
     wybor: "polski-cp1250", kodek: "cp1250"},
    {nazwa: "-j rosyjski-cp1251", tekst: szyfr("Съешь же ещё этих мягких булок", "rosyjski-utf8", 3), wybor: "rosyjski-cp1251", kodek: "cp1251"},
    {nazwa: "-m punkty -j polski", tekst: szyfr("Ala ma kota, a kot ma Ale", "polski", 5), wybor: "polski", punkty: true},
    {nazwa: "-m punkty, wszystkie", tekst: szyfr("Ala ma kota, a kot ma Ale", "polski", 5), punkty: true},
    {nazwa: "-a abcdefghijklmnoprstuwyz", tekst: szyfr("Ala ma kota a kot ma psa", "polski", 0), alfabet: "abcdefghijklmnoprstuwyz"},
  ];
}

// The answer's lines in the command line's words: where the command line
// speaks the locale's language (a build with its catalogues), the page's
// lines are its lines.
async function porownajslowa(strona, lokalizacja, szyfr, cliC, raport) {
  const cli = cezar(["kryptoanaliza"], utf8(szyfr), lokalizacja);
  const napisane = await strona.$eval("#odpowiedz", e => e.textContent);
  if (cli.bledy === cliC.bledy) {
    raport.push(`slowa: cezar w ${lokalizacja} mowi jak w C (bez katalogow): strona porownana tylko liczbami`);
    return;
  }
  // The page shows the lines without the "cezar: " that begins a message.
  assert.strictEqual(napisane, cli.bledy.replace(/^cezar: /gm, "").trimEnd(), `the page's answer against cezar in ${lokalizacja}`);
  raport.push(`slowa: odpowiedz strony to wiersze cezar w ${lokalizacja}`);
}

// ---- the page as people use it ----

const AXE = fs.readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");
const SZEROKI = {width: 1280, height: 900}, TELEFON = {width: 360, height: 800};

// A new page in a browser language, its errors into bledy.
async function otworz(przegladarka, jezyk, bledy) {
  const s = await przegladarka.newPage();
  s.on("console", m => {
    if (m.type() === "error" || m.type() === "assert")
      bledy.push(`console.${m.type()}: ${m.text()}`);
  });
  s.on("pageerror", e => bledy.push(`pageerror: ${e.message}`));
  s.on("request", r => {
    if (!/^(file|blob|data):/.test(r.url()))
      bledy.push(`network request: ${r.url()}`);
  });
  await s.evaluateOnNewDocument(j => Object.defineProperty(navigator, "language", {get: () => j}), jezyk);
  await s.setViewport(SZEROKI);
  await s.goto("file://" + path.resolve(A.strona));
  await s.waitForSelector("body[data-gotowe=tak]", {timeout: 20000});
  return s;
}

const spokojna = s => s.waitForFunction(() => !stan.trwa && !stan.czeka, {timeout: 20000});

// A width set, and the charts drawn again for it.
async function szerokosc(s, rozmiar) {
  await s.setViewport(rozmiar);
  await s.waitForFunction(() => [...document.querySelectorAll(".wykres svg")].every(e =>
    e.parentElement.clientWidth === 0 || Number(e.getAttribute("width")) === Math.max(e.parentElement.clientWidth, 200)),
                          {timeout: 10000});
  await spokojna(s);
}

// axe-core's rules on the page as it is: no violation.
async function bezuwag(s, opis) {
  if (!await s.evaluate(() => typeof axe !== "undefined"))
    await s.addScriptTag({content: AXE});
  const naruszenia = await s.evaluate(async () => (await axe.run(document)).violations.map(v =>
    `${v.id}: ${v.help}: ${v.nodes.map(n => n.target.join(" ")).join(", ")}`));
  assert.deepStrictEqual(naruszenia, [], `axe-core: ${opis}`);
}

// The first screen of a laptop holds the text, the alphabet and key, the
// result, the Break button and the verdict; a phone has them in that
// order, then the charts, with nothing wider than itself and no label of a
// chart on another.
async function uklad(s, opis) {
  await szerokosc(s, {width: 1280, height: 800});
  const dolne = await s.evaluate(() => ["tekst", "alfabet", "klucz", "wynik", "zlam", "werdykt"].map(id =>
    [id, document.getElementById(id).getBoundingClientRect().bottom + scrollY]));
  for (const [id, y] of dolne)
    assert.ok(y > 0 && y <= 800, `${opis}: #${id} ends ${y} px down, off the first 1280x800 screen`);
  await szerokosc(s, TELEFON);
  const telefon = await s.evaluate(() => {
    const gora = id => document.getElementById(id).getBoundingClientRect().top;
    const wykresy = [...document.querySelectorAll(".wykres svg")].filter(e => e.getBoundingClientRect().width > 0);
    const nachodzace = [];
    for (const svg of wykresy) {
      const wiersze = {};
      for (const t of svg.querySelectorAll("text"))
        (wiersze[t.getAttribute("y")] = wiersze[t.getAttribute("y")] || []).push(t.getBBox());
      for (const ramki of Object.values(wiersze)) {
        ramki.sort((a, b) => a.x - b.x);
        for (let i = 1; i < ramki.length; ++i)
          if (ramki[i - 1].x + ramki[i - 1].width > ramki[i].x)
            nachodzace.push(`${svg.querySelector("title").textContent}: at x ${ramki[i].x.toFixed(0)}`);
      }
      for (const t of svg.querySelectorAll("text, rect")) {
        const b = t.getBBox();
        if (b.x < 0 || b.x + b.width > Number(svg.getAttribute("width")) + 0.5)
          nachodzace.push(`${svg.querySelector("title").textContent}: ${t.tagName} out of the chart at x ${b.x.toFixed(0)}`);
      }
    }
    return {
      szerokosc: document.documentElement.scrollWidth,
      kolejnosc: ["tekst", "klucz", "wynik", "zlam", "werdykt", "wykresliter"].map(gora),
      wykresy: Math.max(...wykresy.map(e => e.getBoundingClientRect().right)),
      znaczniki: [...document.querySelectorAll(".wykres svg .znacznik")].map(e => e.getBoundingClientRect().right),
      nachodzace,
    };
  });
  assert.ok(telefon.szerokosc <= 360, `${opis}: the page is ${telefon.szerokosc} px wide at a phone's 360`);
  assert.ok(telefon.kolejnosc.every((y, i) => i === 0 || y > telefon.kolejnosc[i - 1]),
            `${opis}: on a phone, text, key, result, Break, verdict, chart at ${telefon.kolejnosc.join(", ")} px`);
  assert.ok(telefon.wykresy <= 360 && telefon.znaczniki.every(x => x <= 360), `${opis}: a chart or its mark beyond 360 px`);
  assert.deepStrictEqual(telefon.nachodzace, [], `${opis}: labels of a chart on each other`);
}

// The state's screenshots at a laptop's and a phone's width, whole pages,
// and axe-core at both.
async function stanstrony(s, jezyk, nazwa) {
  for (const [rozmiar, gdzie] of [[SZEROKI, "komputer"], [TELEFON, "telefon"]]) {
    await szerokosc(s, rozmiar);
    await bezuwag(s, `${jezyk}, ${nazwa}, ${gdzie}`);
    await s.screenshot({path: path.join(A.wyniki, `strona-${jezyk.slice(0, 2)}-${nazwa}-${gdzie}.png`), fullPage: true});
  }
  await szerokosc(s, SZEROKI);
}

// Tab until the element is focused, as someone at the keyboard would.
async function tabem(s, selektor) {
  for (let i = 0; i < 120; ++i) {
    if (await s.evaluate(sel => document.activeElement !== null && document.activeElement.matches(sel), selektor))
      return;
    await s.keyboard.press("Tab");
  }
  throw new Error(`${selektor}: not reached by Tab`);
}

// What the command line says at a terminal of the letters an alphabet
// leaves: its hint, run under script(1) so that its standard error is one.
function podpowiedzcli(jezyk, tekst, lokalizacja) {
  const plik = path.join(os.tmpdir(), `cezar-podpowiedz-${process.pid}.txt`);
  fs.writeFileSync(plik, tekst);
  const polecenie = [A.cezar, "szyfruj", "-d", A.dane, "-j", jezyk, "-k", "3", plik].map(a => `'${a}'`).join(" ");
  const wyjscie = execFileSync("script", ["-qec", polecenie, "/dev/null"],
                               {env: Object.assign({}, process.env, {LC_ALL: lokalizacja, LANGUAGE: ""})}).toString("utf8");
  fs.rmSync(plik);
  return /cezar: (.*?)\r?$/m.exec(wyjscie)[1];
}

async function ludzie(przegladarka, jezyk, lokalizacja, bledy, raport) {
  const s = await otworz(przegladarka, jezyk, bledy);
  const wartosc = sel => s.$eval(sel, e => e.value);
  const tresc = sel => s.$eval(sel, e => e.textContent);
  const wpisz = tekst => s.$eval("#tekst", (e, t) => { e.value = t; e.dispatchEvent(new Event("input")); }, tekst);
  const odpowiedz = () => s.waitForFunction(() => stan.odpowiedz && !document.getElementById("zlam").disabled,
                                            {timeout: 30000});
  const angielska = jezyk.startsWith("en");

  // Typed: a Polish text gets the alphabet its letters need, in an English
  // browser too (where the 26 letters are the first choice).
  assert.strictEqual(await wartosc("#alfabet"), angielska ? "angielski" : "polski-utf8");
  const polski = "Zażółć gęślą jaźń, a potem idź do domu";
  await wpisz(polski);
  await s.waitForFunction(() => document.getElementById("alfabet").value === "polski-utf8" &&
                                document.getElementById("wynik").value !== "" && !stan.trwa && !stan.czeka, {timeout: 20000});
  await s.waitForFunction(w => stan.wyniktekst === w, {timeout: 20000},
                          cezar(["szyfruj", "-j", "polski-utf8", "-k", "3"], utf8(polski)).wyjscie.toString("utf8"));
  if (angielska)
    assert.strictEqual(await tresc("#uwagaalfabetu"), "polski-utf8 chosen: it shifts every letter of the text.");
  // An alphabet the user chose stays; the letters it leaves as they are
  // are named in the command line's words, and a button takes the one
  // that shifts them.
  await s.select("#alfabet", "polski");
  await s.waitForFunction(() => document.getElementById("uwagaalfabetu").textContent !== "", {timeout: 20000});
  assert.strictEqual(await tresc("#uwagaalfabetu"), podpowiedzcli("polski", polski, lokalizacja));
  await wpisz(polski + " ");
  await spokojna(s);
  assert.strictEqual(await wartosc("#alfabet"), "polski");
  await s.click("#uzyjalfabetu");
  await s.waitForFunction(() => document.getElementById("uwagaalfabetu").textContent === "" &&
                                document.getElementById("uzyjalfabetu").hidden, {timeout: 20000});
  assert.strictEqual(await wartosc("#alfabet"), "polski-utf8");
  await stanstrony(s, jezyk, "wpisany");

  // Broken from the keyboard alone: the text typed, the Break button
  // pressed, another decryption taken from the list.
  const szyfr = cezar(["szyfruj", "-j", "polski-utf8", "-k", "7"], utf8("Spotkajmy się o północy pod starym dębem")).wyjscie.toString("utf8");
  await s.evaluate(() => document.activeElement && document.activeElement.blur());
  await tabem(s, "#tekst");
  await s.keyboard.down("Control");
  await s.keyboard.press("a");
  await s.keyboard.up("Control");
  await s.keyboard.type(szyfr);
  await tabem(s, "#zlam");
  await s.keyboard.press("Enter");
  await odpowiedz();
  await spokojna(s);
  assert.ok(await s.$eval("#werdykt", e => e.classList.contains("znaleziony")));
  assert.deepStrictEqual([await wartosc("#alfabet"), await wartosc("#klucz"), await wartosc("#wynik")],
                         ["polski-utf8", "7", "Spotkajmy się o północy pod starym dębem"]);
  await uklad(s, `${jezyk}, broken`);
  await stanstrony(s, jezyk, "zlamany");
  await tabem(s, "#odszyfrowania li:nth-child(2) button");
  const drugi = await s.evaluate(() => document.activeElement.dataset.klucz);
  await s.keyboard.press("Enter");
  await spokojna(s);
  assert.strictEqual(await wartosc("#klucz"), drugi);

  // Nothing fits: the alphabet, key and mode chosen stay, and so does the
  // result; a warning says so, the best guess is a button away.
  await s.focus("#alfabet");
  await s.keyboard.type("angielski");
  await s.waitForFunction(() => document.getElementById("alfabet").value === "angielski", {timeout: 5000});
  await tabem(s, "input[name=tryb][value=odszyfruj]");
  await s.keyboard.press("ArrowLeft");
  assert.ok(await s.$eval("input[name=tryb][value=szyfruj]", e => e.checked));
  await tabem(s, "#klucz");
  await s.keyboard.down("Control");
  await s.keyboard.press("a");
  await s.keyboard.up("Control");
  await s.keyboard.type("1");
  const base64 = "U29tZSBiYXNlNjQgdGV4dCBwYXN0ZWQgaW50byB0aGUgcGFnZQ==";
  await wpisz(base64);
  await spokojna(s);
  await s.focus("#tekst");
  await s.keyboard.down("Control");
  await s.keyboard.press("Enter");
  await s.keyboard.up("Control");
  await odpowiedz();
  await spokojna(s);
  const odp = await s.evaluate(() => stan.odpowiedz);
  assert.strictEqual(odp.pasuje, false);
  assert.deepStrictEqual([await wartosc("#alfabet"), await wartosc("#klucz"), await wartosc("#wynik")],
                         ["angielski", "1", cezar(["szyfruj", "-j", "angielski", "-k", "1"], utf8(base64)).wyjscie.toString("utf8")]);
  assert.ok(await s.$eval("input[name=tryb][value=szyfruj]", e => e.checked));
  assert.ok(await s.$eval("#werdykt", e => e.classList.contains("ostrzezenie") && !e.classList.contains("znaleziony")));
  await uklad(s, `${jezyk}, nothing fits`);
  await stanstrony(s, jezyk, "nicniepasuje");
  await tabem(s, "#najlepszy");
  await s.keyboard.press("Enter");
  await spokojna(s);
  assert.deepStrictEqual([await wartosc("#alfabet"), await wartosc("#klucz")], [odp.alfabet, String(odp.klucz)]);
  assert.ok(await s.$eval("input[name=tryb][value=odszyfruj]", e => e.checked));
  raport.push(`ludzie ${jezyk}: wpisany, zlamany z klawiatury, nic nie pasuje (${odp.alfabet} ${odp.klucz}); axe-core bez naruszen`);
  return s;
}

// Switching the page's language rewrites every string at once, those the
// page set as it ran too (the timing lines, the verdict, the captions); the
// choice is kept for the next visit, over the browser's language.
async function zmianajezyka(s) {
  const przed = await s.evaluate(() => document.documentElement.lang);
  const napisy = () => s.evaluate(() => {
    const wynik = {};
    const elementy = [...document.querySelectorAll("[data-napis], .tytulwykresu, figcaption, #stan, #uwagawyniku, " +
                                                   "#tytulwerdyktu, #odpowiedz, #czaslamania, #h-klucze, #pokazwszystkie")];
    elementy.forEach((e, i) => {
      if (e.textContent.trim() !== "")
        wynik[`${e.id || e.dataset.napis || e.className} ${i}`] = e.textContent;
    });
    return wynik;
  });
  const stare = await napisy();
  await s.click("#jezykstrony");
  const nowe = await napisy();
  const zostaly = Object.keys(stare).filter(k => nowe[k] === stare[k]);
  assert.deepStrictEqual(zostaly, [], `in the other language, unchanged: ${zostaly.map(k => stare[k]).join(" | ")}`);
  const po = await s.evaluate(() => document.documentElement.lang);
  assert.notStrictEqual(po, przed);
  await s.reload();
  await s.waitForSelector("body[data-gotowe=tak]", {timeout: 20000});
  assert.strictEqual(await s.evaluate(() => document.documentElement.lang), po);
}

async function main() {
  const profil = fs.mkdtempSync(path.join(os.tmpdir(), "cezar-chromium-"));
  const pobrane = fs.mkdtempSync(path.join(os.tmpdir(), "cezar-pobrane-"));
  const flagi = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", `--user-data-dir=${profil}`];
  if (process.getuid && process.getuid() === 0)
    flagi.push("--no-sandbox");
  const przegladarka = await puppeteer.launch({executablePath: chromium(), headless: true, args: flagi,
                                               userDataDir: profil});
  const bledy = [];
  const raport = [];
  try {
    const strona = await przegladarka.newPage();
    strona.on("console", m => {
      if (m.type() === "error" || m.type() === "assert")
        bledy.push(`console.${m.type()}: ${m.text()}`);
    });
    strona.on("pageerror", e => bledy.push(`pageerror: ${e.message}`));
    strona.on("requestfailed", r => bledy.push(`request failed: ${r.url()}`));
    strona.on("request", r => {
      if (!/^(file|blob|data):/.test(r.url()))
        bledy.push(`network request: ${r.url()}`);
    });
    strona.on("workercreated", w => w.on("console", m => m.type() === "error" && bledy.push(`worker: ${m.text()}`)));
    await strona.evaluateOnNewDocument(() => Object.defineProperty(navigator, "language", {get: () => "pl-PL"}));
    await strona.setViewport({width: 1280, height: 900});
    const otwarcie = Date.now();
    await strona.goto("file://" + path.resolve(A.strona));
    await strona.waitForSelector("body[data-gotowe=tak]", {timeout: 20000});
    raport.push(`strona gotowa po ${Date.now() - otwarcie} ms od otwarcia (rozmiar ${fs.statSync(A.strona).size} bajtow)`);

    const wartosc = sel => strona.$eval(sel, e => e.value);
    const tresc = sel => strona.$eval(sel, e => e.textContent);
    // Waits until the page has answered everything asked of it.
    const spokoj = () => strona.waitForFunction(() => !stan.trwa && !stan.czeka, {timeout: 20000});
    const poczekajnawynik = async oczekiwany => {
      try {
        await strona.waitForFunction(w => document.getElementById("wynik").value === w, {timeout: 20000}, oczekiwany);
      } catch (e) {
        assert.strictEqual(await wartosc("#wynik"), oczekiwany);
      }
    };
    // Waits for the answer of the break asked for, or the error that came instead.
    const poczekajnaodpowiedz = async s => {
      await s.waitForFunction(() => (stan.odpowiedz && !document.getElementById("zlam").disabled) ||
                                    document.getElementById("stan").classList.contains("blad"), {timeout: 30000});
      assert.ok(await s.evaluate(() => stan.odpowiedz !== null), await s.$eval("#stan", e => e.textContent));
    };
    const wpisz = async (sel, tekst) => {
      await strona.$eval(sel, e => { e.value = ""; e.dispatchEvent(new Event("input")); });
      await strona.type(sel, tekst);
    };

    // Polish from navigator.language, in the catalogue's words.
    assert.strictEqual(await strona.$eval("html", e => e.lang), "pl");
    assert.strictEqual(await tresc("#zlam"), "Złam szyfr");

    // A Polish text typed, encrypted with the key typed in.
    const polski = "Zażółć gęślą jaźń, Żółw";
    await strona.select("#alfabet", "polski-utf8");
    await strona.click("input[name=tryb][value=szyfruj]");
    await strona.click("#klucz", {clickCount: 3});
    await strona.keyboard.type("3");
    await wpisz("#tekst", polski);
    await poczekajnawynik(cezar(["szyfruj", "-j", "polski-utf8", "-k", "3"], utf8(polski)).wyjscie.toString("utf8"));
    // The slider moves the key by the keyboard.
    await strona.focus("#suwak");
    await strona.keyboard.press("ArrowRight");
    assert.strictEqual(await wartosc("#klucz"), "4");
    await poczekajnawynik(cezar(["szyfruj", "-j", "polski-utf8", "-k", "4"], utf8(polski)).wyjscie.toString("utf8"));

    // A Russian one, decrypted with a negative key.
    const rosyjski = "Съешь же ещё этих мягких французских булок, да выпей чаю";
    await strona.select("#alfabet", "rosyjski-utf8");
    await strona.click("input[name=tryb][value=odszyfruj]");
    await strona.click("#klucz", {clickCount: 3});
    await strona.keyboard.type("-7");
    await wpisz("#tekst", rosyjski);
    const odszyfrowany = cezar(["odszyfruj", "-j", "rosyjski-utf8", "-k", "-7"], utf8(rosyjski)).wyjscie.toString("utf8");
    await poczekajnawynik(odszyfrowany);
    // The result taken as the text, and encrypted back with the same key.
    await strona.click("#przenies");
    assert.strictEqual(await wartosc("#tekst"), odszyfrowany);
    await strona.click("input[name=tryb][value=szyfruj]");
    await poczekajnawynik(rosyjski);

    // A code page: the text goes to the engine in windows-1250.
    const cp = wkodzie(polski, "cp1250");
    await strona.select("#alfabet", "polski-cp1250");
    await strona.click("input[name=tryb][value=szyfruj]");
    await wpisz("#tekst", polski);
    await poczekajnawynik(new TextDecoder("windows-1250").decode(cezar(["szyfruj", "-j", "polski-cp1250", "-k", "-7"], cp).wyjscie));
    // A file in that code page is read in it.
    const wcp = path.join(pobrane, "cp1250.txt");
    fs.writeFileSync(wcp, wkodzie("Gęś i żółw, źdźbło", "cp1250"));
    await (await strona.$("#plik")).uploadFile(wcp);
    await strona.waitForFunction(() => document.getElementById("tekst").value === "Gęś i żółw, źdźbło", {timeout: 20000});
    assert.ok((await tresc("#uwagapliku")).includes("windows-1250"), await tresc("#uwagapliku"));
    await wpisz("#tekst", polski);

    // An alphabet typed in: refused as -a refuses it, in the words of the
    // command line in Polish (a repeated letter, letters with case beside
    // a digit, one letter, a ':' not in the middle), then used as -a uses it.
    await strona.select("#alfabet", "alfabet -a");
    for (const litery of ["abca", "ab0", "a", "a:A", "abc:AB", "0a:0A"]) {
      const cliblad = cezar(["szyfruj", "-a", litery, "-k", "1"], utf8("x"), "pl_PL.UTF-8");
      assert.strictEqual(cliblad.status, 2, cliblad.bledy);
      const oczekiwany = /opcja -a: (.*)$/m.exec(cliblad.bledy)[1];
      await wpisz("#wlasny", litery);
      try {
        await strona.waitForFunction(b => document.getElementById("bladalfabetu").textContent === b,
                                     {timeout: 20000}, oczekiwany);
      } catch (e) {
        assert.strictEqual(await tresc("#bladalfabetu"), oczekiwany, litery);
      }
    }
    await wpisz("#wlasny", "aąbcćdeęfghijklłmnńoóprsśtuwyzźż");
    await wpisz("#tekst", polski);
    await strona.waitForFunction(() => document.getElementById("bladalfabetu").textContent === "", {timeout: 20000});
    await poczekajnawynik(cezar(["szyfruj", "-a", "aąbcćdeęfghijklłmnńoóprsśtuwyzźż", "-k", "-7"], utf8(polski)).wyjscie.toString("utf8"));

    // The frequency chart is drawn: two bars for each of the 35 letters.
    await strona.select("#alfabet", "polski-utf8");
    await spokoj();
    assert.strictEqual(await strona.$$eval("#wykresliter svg rect.wagi", r => r.length), 35 + 1);
    assert.strictEqual(await strona.$$eval("#wykresliter svg rect.tekstu", r => r.length), 35 + 1);
    assert.strictEqual(await strona.$$eval("#wykresodleglosci svg rect", r => r.length), 35);
    // It moves with the key: decrypting with one more shifts the result's
    // bars by one letter, and the agreement marked is the next key's.
    const slupki = () => strona.$$eval("#wykresliter svg rect.tekstu", r => r.slice(0, 35).map(e => Number(e.getAttribute("height"))));
    const zaznaczony = () => strona.$$eval("#wykresodleglosci svg rect", r => r.findIndex(e => e.classList.contains("wybrany")));
    await strona.click("input[name=tryb][value=odszyfruj]");
    await strona.click("#klucz", {clickCount: 3});
    await strona.keyboard.type("2");
    await spokoj();
    const przed = await slupki();
    assert.strictEqual(await zaznaczony(), 2);
    await strona.focus("#suwak");
    await strona.keyboard.press("ArrowRight");
    await spokoj();
    const po = await slupki();
    assert.deepStrictEqual(po, przed.map((_, i) => przed[(i + 1) % 35]));
    assert.ok(po.some(h => h > 0) && po.some((h, i) => h !== przed[i]));
    assert.strictEqual(await zaznaczony(), 3);
    // Every key's agreement is the menu's table of the same text.
    const tabelamenu = cezar(["kryptoanaliza", "-j", "polski-utf8", "-m", "punkty", "-t"], utf8(polski)).bledy
      .split("\n").filter(w => /^\d+\t-?\d+%$/.test(w)).map(w => Number(w.split("\t")[1].slice(0, -1)));
    assert.strictEqual(tabelamenu.length, 35);
    assert.deepStrictEqual(await strona.evaluate(() => stan.liczby.odleglosci.map(d => 100 - Math.trunc(d / 200))), tabelamenu);

    // A ten-letter ciphertext broken over every language, as the command line does.
    const szyfr10 = cezar(["szyfruj", "-j", "polski-utf8", "-k", "7"], utf8("Pies ma kość")).wyjscie.toString("utf8");
    await wpisz("#tekst", szyfr10);
    await strona.select("#wybor", "");
    await strona.click("#zlam");
    await poczekajnaodpowiedz(strona);
    const pierwsze = await strona.evaluate(() => stan.odpowiedz);
    raport.push(`pierwsze lamanie (10 liter, wszystkie jezyki): rozpakowanie ${pierwsze.modele} modeli ` +
                `${pierwsze.mswczytania.toFixed(0)} ms, ich wczytanie i lamanie ${pierwsze.ms.toFixed(0)} ms`);
    const cli10 = cezar(["kryptoanaliza"], utf8(szyfr10));
    assert.deepStrictEqual(odpowiedzstrony(await strona.evaluate(() => stan.odpowiedz)),
                           odpowiedzcli(cli10.bledy, cli10.status));
    await porownajslowa(strona, "pl_PL.UTF-8", szyfr10, cli10, raport);
    await poczekajnawynik(cli10.wyjscie.toString("utf8"));
    // Each decryption listed once, as -w lists them, the answer first, and
    // the chart of the answer's alphabet's 35 keys drawn.
    const lista10 = listacli(cezar(["kryptoanaliza", "-w"], utf8(szyfr10)).wyjscie.toString("utf8"));
    const odszyfrowan = () => strona.$$eval("#odszyfrowania button", b => b.length);
    assert.ok(lista10.length > 10, `${lista10.length} decryptions`);
    assert.strictEqual(await odszyfrowan(), 10);
    assert.strictEqual(await tresc("#pokazwszystkie"), `Pokaż wszystkie (${lista10.length})`);
    await strona.click("#pokazwszystkie");
    assert.strictEqual(await odszyfrowan(), lista10.length);
    assert.strictEqual(await strona.$eval("#odszyfrowania button", b => b.dataset.klucz), "7");
    // In the order of the keys: the answer's alphabet's, each with the start
    // of its text, then the others.
    const kolejne = () => strona.$$eval("#odszyfrowania button", b => b.map(e => Number(e.dataset.klucz)));
    const popewnosci = await kolejne();
    await strona.click("input[name=kolejnosc][value=klucz]");
    assert.deepStrictEqual((await kolejne()).slice(0, 35), [...Array(35).keys()]);
    assert.deepStrictEqual((await kolejne()).slice().sort((a, b) => a - b), popewnosci.slice().sort((a, b) => a - b));
    assert.strictEqual(await strona.$eval("#odszyfrowania li:nth-child(8) .podglad", e => e.textContent), "Pies ma kość");
    await strona.click("input[name=kolejnosc][value=pewnosc]");
    assert.deepStrictEqual(await kolejne(), popewnosci);
    // Another decryption taken from the list: its first reading's alphabet and key.
    const [drugialfabet, drugi] = await strona.$eval("#odszyfrowania li:nth-child(2) button",
                                                     b => [b.dataset.alfabet, Number(b.dataset.klucz)]);
    await strona.click("#odszyfrowania li:nth-child(2) button");
    assert.strictEqual(await wartosc("#klucz"), String(drugi));
    await poczekajnawynik(cezar(["odszyfruj", "-j", drugialfabet, "-k", String(drugi)], utf8(szyfr10)).wyjscie.toString("utf8"));
    assert.strictEqual(await strona.$eval("#odszyfrowania li:nth-child(2) button", b => b.getAttribute("aria-current")), "true");

    // A file opened, its result saved.
    const plik = path.join(pobrane, "list.txt");
    fs.writeFileSync(plik, "Spotkajmy się o północy pod starym dębem.\n");
    const cdp = await strona.createCDPSession();
    await cdp.send("Browser.setDownloadBehavior", {behavior: "allow", downloadPath: pobrane, eventsEnabled: true});
    const wybor = await strona.$("#plik");
    await wybor.uploadFile(plik);
    await strona.waitForFunction(() => document.getElementById("tekst").value.startsWith("Spotkajmy"), {timeout: 20000});
    const zapisany = cezar(["odszyfruj", "-j", "polski-utf8", "-k", String(drugi)], fs.readFileSync(plik)).wyjscie;
    await poczekajnawynik(zapisany.toString("utf8"));
    const pobranie = new Promise(ok => cdp.on("Browser.downloadProgress", e => e.state === "completed" && ok()));
    await strona.click("#zapisz");
    await pobranie;
    assert.deepStrictEqual(fs.readFileSync(path.join(pobrane, "cezar-wynik.txt")), zapisany);

    // A file of 10 MiB: its box shows its start, all of it is worked on
    // and saved, and the page's own timer keeps running (its longest pause
    // is reported).
    const duzy = path.join(pobrane, "duzy.txt");
    const wiersz = "Litwo! Ojczyzno moja! ty jesteś jak zdrowie. Ile cię trzeba cenić, ten tylko się dowie.\n";
    fs.writeFileSync(duzy, wiersz.repeat(Math.ceil((10 << 20) / utf8(wiersz).length)));
    const duzywynik = cezar(["odszyfruj", "-j", "polski-utf8", "-k", String(drugi)], fs.readFileSync(duzy)).wyjscie;
    await strona.evaluate(() => {
      window.przerwy = [];
      let ostatni = performance.now();
      window.zegar = setInterval(() => { const t = performance.now(); przerwy.push(t - ostatni); ostatni = t; }, 10);
    });
    const poczatekduzego = Date.now();
    await wybor.uploadFile(duzy);
    await strona.waitForFunction(n => stan.wynik && stan.wynik.length === n && !stan.trwa && !stan.czeka,
                                 {timeout: 60000}, duzywynik.length);
    const czasduzego = Date.now() - poczatekduzego;
    assert.ok(await strona.$eval("#tekst", e => e.readOnly));
    assert.strictEqual(await wartosc("#tekst"), fs.readFileSync(duzy, "utf8").slice(0, 100000));
    const duzepobranie = new Promise(ok => cdp.on("Browser.downloadProgress", e => e.state === "completed" && ok()));
    await strona.click("#zapisz");
    await duzepobranie;
    assert.ok(fs.readFileSync(path.join(pobrane, "cezar-wynik.txt")).equals(duzywynik), "the 10 MiB result saved");
    // A new key sends no text again, and still shifts all of it.
    await strona.focus("#suwak");
    await strona.keyboard.press("ArrowRight");
    await strona.waitForFunction(k => Number(document.getElementById("klucz").value) === k && !stan.trwa && !stan.czeka,
                                 {timeout: 60000}, drugi + 1);
    assert.ok(Buffer.from(await strona.evaluate(() => Array.from(stan.wynik.subarray(0, 4000)))).equals(
      cezar(["odszyfruj", "-j", "polski-utf8", "-k", String(drugi + 1)], fs.readFileSync(duzy)).wyjscie.subarray(0, 4000)));
    const przerwa = await strona.evaluate(() => { clearInterval(zegar); return Math.max(...przerwy); });
    raport.push(`plik 10 MiB: wynik po ${czasduzego} ms od wyboru pliku; najdluzsza przerwa zegara strony ${przerwa.toFixed(0)} ms`);
    await strona.click("#zamknij");
    assert.strictEqual(await strona.$eval("#tekst", e => e.readOnly), false);

    // A file's bytes are kept: every one that is no letter is saved as it
    // was (CR LF, NUL, random bytes), shifted as the command line shifts
    // them; a UTF-8 text with its last byte cut is UTF-8, and is broken as
    // the command line breaks it.
    const zapiszipobierz = async () => {
      const p = new Promise(ok => cdp.on("Browser.downloadProgress", e => e.state === "completed" && ok()));
      await strona.click("#zapisz");
      await p;
      return fs.readFileSync(path.join(pobrane, "cezar-wynik.txt"));
    };
    let losowe = 12345;
    const pliki = {
      "crlf.txt": utf8("Ala ma kota\r\nkot ma Ale\r\n\r\n"),
      "losowe.bin": Buffer.from(Array.from({length: 4096}, () => (losowe = (losowe * 1103515245 + 12345) % 2147483648) >> 16 & 255)),
      "zero.txt": Buffer.from([0x61, 0x00, 0x62, 0xc4, 0x0d, 0x7a]),
    };
    await strona.select("#alfabet", "polski-utf8");
    await strona.click("input[name=tryb][value=szyfruj]");
    for (const [nazwa, bajty] of Object.entries(pliki)) {
      const sciezka = path.join(pobrane, nazwa);
      fs.writeFileSync(sciezka, bajty);
      for (const k of [0, 3]) {
        await strona.click("#klucz", {clickCount: 3});
        await strona.keyboard.type(String(k));
        await wybor.uploadFile(sciezka);
        const oczekiwane = cezar(["szyfruj", "-j", "polski-utf8", "-k", String(k)], bajty).wyjscie;
        await strona.waitForFunction(n => stan.plik && stan.wynik && stan.wynik.length === n && !stan.trwa && !stan.czeka,
                                     {timeout: 20000}, oczekiwane.length);
        const zapisane = await zapiszipobierz();
        assert.ok(zapisane.equals(oczekiwane), `${nazwa} at key ${k}: ${zapisane.length} bytes saved, ${oczekiwane.length} expected`);
        if (k === 0)
          assert.ok(zapisane.equals(bajty), `${nazwa} saved at key 0 as it was`);
      }
    }
    const uciety = cezar(["szyfruj", "-j", "polski-utf8", "-k", "5"], utf8("Spotkajmy się o północy pod starym dębem, mówię ci")).wyjscie;
    const ucietyplik = path.join(pobrane, "uciety.txt");
    fs.writeFileSync(ucietyplik, uciety.subarray(0, uciety.length - 2));
    await wybor.uploadFile(ucietyplik);
    await strona.waitForFunction(() => stan.plik && document.getElementById("uwagapliku").textContent.includes("uciety"),
                                 {timeout: 20000});
    await strona.select("#wybor", "");
    await strona.click("#zlam");
    await poczekajnaodpowiedz(strona);
    const cliuciety = cezar(["kryptoanaliza"], uciety.subarray(0, uciety.length - 2));
    assert.deepStrictEqual(odpowiedzstrony(await strona.evaluate(() => stan.odpowiedz)),
                           odpowiedzcli(cliuciety.bledy, cliuciety.status));
    assert.strictEqual(odpowiedzcli(cliuciety.bledy, cliuciety.status).jezyk, "polski-utf8");
    await strona.click("#zamknij");

    // A text changed while it is broken: the answer for the old one is
    // dropped, and the alphabet and key it would take stay as they were.
    await strona.select("#alfabet", "angielski");
    await strona.click("#klucz", {clickCount: 3});
    await strona.keyboard.type("1");
    const przedzmiana = await strona.evaluate(szyfr => {
      const pole = document.getElementById("tekst");
      pole.value = szyfr;
      pole.dispatchEvent(new Event("input"));
      document.getElementById("zlam").click();
      pole.value = "Zupelnie inny tekst do zlamania pozniej";
      pole.dispatchEvent(new Event("input"));
      return [document.getElementById("alfabet").value, document.getElementById("klucz").value];
    }, cezar(["szyfruj", "-j", "polski-utf8", "-k", "7"], utf8("Spotkajmy się o północy pod starym dębem")).wyjscie.toString("utf8"));
    await strona.waitForFunction(() => !document.getElementById("zlam").disabled, {timeout: 30000});
    await spokoj();
    assert.deepStrictEqual(await strona.evaluate(() => [document.getElementById("alfabet").value,
                                                        document.getElementById("klucz").value]), przedzmiana);
    assert.strictEqual(await strona.evaluate(() => stan.odpowiedz), null);
    assert.strictEqual(await tresc("#odpowiedz"), "");

    // The table of texts: the page's answer is the command line's.
    for (const p of tabela()) {
      let wybor = p.wybor || "";
      if (p.alfabet !== undefined) {
        const blad = await strona.evaluate(async litery => (await zapytaj("alfabet", {litery})).blad, p.alfabet);
        assert.strictEqual(blad, undefined);
        wybor = "alfabet -a";
      }
      const odp = await strona.evaluate((w, tekst, punkty, lista) => zapytaj("zlam", {wybor: w, tekst, punkty, lista}),
                                        wybor, p.tekst, Boolean(p.punkty), Boolean(p.lista));
      const args = ["kryptoanaliza"];
      if (p.wybor)
        args.push("-j", p.wybor);
      if (p.alfabet !== undefined)
        args.push("-a", p.alfabet);
      if (p.punkty)
        args.push("-m", "punkty");
      const cli = cezar(args, p.kodek ? wkodzie(p.tekst, p.kodek) : utf8(p.tekst));
      const oczekiwana = odpowiedzcli(cli.bledy, cli.status);
      assert.deepStrictEqual(odpowiedzstrony(odp), oczekiwana, `${p.nazwa}: ${cli.bledy}`);
      // The list is that of -w: each decryption once, the likeliest
      // first, with its probability and the readings that write it.
      if (p.lista) {
        const cli = listacli(cezar([...args, "-w"], utf8(p.tekst)).wyjscie.toString("utf8"));
        assert.deepStrictEqual(listastrony(odp.odszyfrowania, cli), cli, p.nazwa);
        // The chart's keys: the answer's alphabet's, each once, in order.
        const n = await strona.evaluate(a => stan.opisy[a].ile, odp.alfabet);
        assert.deepStrictEqual(odp.klucze.map(w => w.klucz), [...Array(n).keys()], p.nazwa);
      }
      raport.push(`tabela: ${p.nazwa}: ${JSON.stringify(oczekiwana)}`);
    }

    // The work is the worker's: the page's own timer runs while 10 MiB are encrypted.
    const kolejnosc = await strona.evaluate(async () => {
      const tekst = "Zażółć gęślą jaźń. ".repeat(Math.ceil((10 << 20) / 26));
      const zdarzenia = [];
      const wynik = zapytaj("przelicz", {alfabet: "polski-utf8", tekst, klucz: 3, wstecz: false, policz: true})
        .then(() => zdarzenia.push("wynik"));
      setTimeout(() => zdarzenia.push("zegar"), 0);
      await wynik;
      return zdarzenia;
    });
    assert.deepStrictEqual(kolejnosc, ["zegar", "wynik"]);

    // The benchmark, reported: 1 MiB encrypted, 1,000 letters broken, in
    // the page and, for reference, by the command line on the same bytes.
    const zdanie1 = "Litwo! Ojczyzno moja! ty jesteś jak zdrowie. ";
    const mib = zdanie1.repeat(Math.ceil((1 << 20) / utf8(zdanie1).length));
    const zdanie2 = "Ile cię trzeba cenić, ten tylko się dowie, kto cię stracił. Dziś piękność twą w całej ozdobie widzę i opisuję. ";
    let tysiac = "";
    while ((tysiac.match(/\p{L}/gu) || []).length < 1000)
      tysiac += zdanie2;
    const pomiary = await strona.evaluate(async (mib, tysiac) => {
      const wyniki = {};
      const najlepszy = async (ile, f) => {
        let best = null;
        for (let proba = 0; proba < ile; ++proba) {
          const t0 = performance.now();
          const o = await f();
          const razem = performance.now() - t0;
          if (!best || razem < best.razem)
            best = {razem, silnik: o.ms};
        }
        return best;
      };
      wyniki.szyfr = await najlepszy(5, () => zapytaj("przelicz", {alfabet: "polski-utf8", tekst: mib, klucz: 3, wstecz: false, policz: false}));
      wyniki.lamanie = await najlepszy(5, () => zapytaj("zlam", {wybor: "", tekst: tysiac, punkty: false, lista: false}));
      wyniki.lista = await najlepszy(5, () => zapytaj("zlam", {wybor: "", tekst: tysiac, punkty: false, lista: true}));
      return wyniki;
    }, mib, tysiac);
    const czas = (ile, f) => {
      let best = Infinity;
      for (let proba = 0; proba < ile; ++proba) {
        const t0 = process.hrtime.bigint();
        f();
        best = Math.min(best, Number(process.hrtime.bigint() - t0) / 1e6);
      }
      return best;
    };
    const clisz = czas(5, () => cezar(["szyfruj", "-j", "polski-utf8", "-k", "3"], utf8(mib)));
    const clilam = czas(5, () => cezar(["kryptoanaliza"], utf8(tysiac)));
    const clijedna = czas(5, () => cezar(["kryptoanaliza"], utf8("a")));
    raport.push(`benchmark: szyfrowanie 1 MiB (${utf8(mib).length} bajtow UTF-8): ${pomiary.szyfr.razem.toFixed(1)} ms ` +
                `w obie strony, ${pomiary.szyfr.silnik.toFixed(1)} ms w silniku; cezar szyfruj: ${clisz.toFixed(1)} ms ` +
                `(caly proces; najlepsze z 5)`);
    raport.push(`benchmark: lamanie ${(tysiac.match(/\p{L}/gu) || []).length} liter (${utf8(tysiac).length} bajtow) ` +
                `we wszystkich jezykach: ${pomiary.lamanie.razem.toFixed(1)} ms w obie strony, ` +
                `${pomiary.lamanie.silnik.toFixed(1)} ms w silniku; z lista kazdego klucza (jak -w) ` +
                `${pomiary.lista.razem.toFixed(1)} ms (modele juz wczytane); cezar kryptoanaliza: ` +
                `${clilam.toFixed(1)} ms, na jednej literze ${clijedna.toFixed(1)} ms (caly proces z wczytaniem modeli; najlepsze z 5)`);

    // English by the browser's language.
    const angielska = await przegladarka.newPage();
    angielska.on("pageerror", e => bledy.push(`pageerror: ${e.message}`));
    angielska.on("console", m => m.type() === "error" && bledy.push(`console.error: ${m.text()}`));
    await angielska.evaluateOnNewDocument(() => Object.defineProperty(navigator, "language", {get: () => "en-GB"}));
    await angielska.goto("file://" + path.resolve(A.strona));
    await angielska.waitForSelector("body[data-gotowe=tak]", {timeout: 20000});
    assert.strictEqual(await angielska.$eval("html", e => e.lang), "en");
    assert.strictEqual(await angielska.$eval("#zlam", e => e.textContent), "Break the cipher");
    // The languages by the command line's table of names.
    const nazwy = fs.readFileSync(path.join(path.dirname(A.dane), "language", "nazwy.tsv"), "utf8");
    const hiszpanski = /^hiszpanski\t\S+\t([^\t]+)\t/m.exec(nazwy)[1];
    assert.ok((await angielska.$eval("#alfabet option[value=hiszpanski-utf8]", e => e.textContent)).includes(` — ${hiszpanski}, `));
    await angielska.$eval("#tekst", (e, s) => { e.value = s; e.dispatchEvent(new Event("input")); }, szyfr10);
    // Broken from the keyboard.
    await angielska.focus("#tekst");
    await angielska.keyboard.down("Control");
    await angielska.keyboard.press("Enter");
    await angielska.keyboard.up("Control");
    await poczekajnaodpowiedz(angielska);
    await porownajslowa(angielska, "en_US.UTF-8", szyfr10, cli10, raport);
    await angielska.close();

    // As people use it, in each page language: what they see in each state
    // (typed, broken, nothing fits), checked by axe-core, and screenshots.
    await ludzie(przegladarka, "pl-PL", "pl_PL.UTF-8", bledy, raport);
    const ostatnia = await ludzie(przegladarka, "en-GB", "en_US.UTF-8", bledy, raport);
    await zmianajezyka(ostatnia);
  } finally {
    await przegladarka.close();
    fs.rmSync(profil, {recursive: true, force: true});
    fs.rmSync(pobrane, {recursive: true, force: true});
  }
  assert.deepStrictEqual(bledy, [], "errors in the browser");
  const tekst = raport.join("\n") + "\n";
  fs.writeFileSync(path.join(A.wyniki, "strona-raport.txt"), tekst);
  process.stdout.write(tekst + `zrzuty ekranu: ${A.wyniki}/strona-{pl,en}-{wpisany,zlamany,nicniepasuje}-{komputer,telefon}.png\n`);
}

main().catch(e => {
  console.error(e && e.stack || e);
  process.exit(1);
});
