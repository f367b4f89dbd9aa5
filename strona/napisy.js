// The page's words in Polish and English, in one table. Where the page says
// what the command line says (the answer of kryptoanaliza, the -a alphabet's
// errors), the words come from the command line's catalogues, KATALOGI
// (filled at build time from po/*.po); this table stands in for a missing
// catalogue.
"use strict";

const NAPISY = {
  pl: {
    przelacz: "English", przelaczjezyk: "en",
    opis: "Szyfr przesuwający (Cezara) nad alfabetem dowolnego języka i jego łamanie — na tym samym silniku co program cezar. Działa bez sieci.",
    ladowanie: "Ładuję silnik…", gotowe: ["Gotowe: %d alfabet.", "Gotowe: %d alfabety.", "Gotowe: %d alfabetów."], bladpracy: "Błąd: %s",
    tekst: "Tekst", etykietatekstu: "Tekst do zaszyfrowania, odszyfrowania albo złamania (Ctrl+Enter łamie)",
    otworz: "Otwórz plik…", zapisz: "Zapisz wynik", zamknij: "Pisz własny tekst",
    duzy: "Pole pokazuje początek tekstu (%s z %s znaków); szyfrowany i łamany jest cały.",
    plikniewutf8: "Plik nie jest w UTF-8: odczytany jako %s.", plikwutf8: "Otwarto %s (%s bajtów).",
    alfabetklucz: "Alfabet i klucz", alfabet: "Język i alfabet", wlasny: "własny alfabet…",
    litery: "Litery alfabetu (małe po kolei, albo małe:WIELKIE)",
    liter: ["%d litera", "%d litery", "%d liter"],
    tryb: "Tryb", szyfruj: "Szyfruj", odszyfruj: "Odszyfruj",
    klucz: "Klucz (liczba całkowita, także ujemna)", suwak: "Klucz, suwak od 0 do %d",
    wynik: "Wynik", przenies: "Wynik do tekstu",
    obciety: "Pokazano %s znaków wyniku z %s bajtów; „Zapisz wynik” zapisuje całość.",
    czasszyfru: "%s bajtów w %s ms.",
    czestosci: "Częstości liter",
    wykresliter: "Częstości liter wyniku na tle wag języka %s",
    serietekstu: "wynik", seriewag: "wagi języka",
    podpisliter: "Słupki wyniku przesuwają się z kluczem; gdy pokrywają się z wagami, klucz jest dobry. Odległość wyniku od wag: %s (zgodność %d%%).",
    rownowaznik: "Szyfrowanie kluczem %d daje to samo, co odszyfrowanie kluczem %d.",
    podpisliterpusty: "W tekście nie ma liter tego alfabetu.",
    wykresodleglosci: "Zgodność z wagami tekstu odszyfrowanego każdym kluczem (reguła menu: najmniejsza odległość)",
    podpisodleglosci: "Zaznaczony klucz %d (zgodność %d%%); reguła menu wybrałaby klucz %d.",
    kryptoanaliza: "Kryptoanaliza", szukaj: "Szukaj", wszystkie: "we wszystkich językach",
    wybrany: "tylko w wybranym alfabecie", punkty: "tylko częstości liter (reguła menu)",
    zlam: "Złam szyfr", liczy: "Liczę…",
    czaslamania: ["Złamane w %s ms (rozpakowanie %d modelu: %s ms).", "Złamane w %s ms (rozpakowanie %d modeli: %s ms).",
                  "Złamane w %s ms (rozpakowanie %d modeli: %s ms)."],
    wykrespewnosci: "Pewność każdego klucza alfabetu %s",
    wykreszgodnosci: "Zgodność każdego klucza alfabetu %s",
    podpispewnosci: "Najlepszy klucz %d: %s.",
    przesuniecia: "Każde odszyfrowanie raz, najbardziej prawdopodobne pierwsze, z odczytami, które je dają (klucz i alfabet) — kliknij, aby wziąć",
    wez: "Weź klucz %d alfabetu %s: %s",
    brakpewnosci: "—", zgodnosc: "%d%%",
    bezwyniku: "Żaden alfabet nie pasuje do tego tekstu.",
    stopka: "Strona działa w całości w przeglądarce: tekst nie opuszcza komputera.",
    "jezyk: %s\n": "język: %s\n",
    "klucz: %d (pewnosc %.1f%%)\n": "klucz: %d (pewność %.1f%%)\n",
    "klucz: %d\n": "klucz: %d\n",
    "jezyk: %s (pewnosc %.1f%%)\n": "język: %s (pewność %.1f%%)\n",
    "jezyk: %s (pewnosc %.1f%%; albo %s, %.1f%%)\n": "język: %s (pewność %.1f%%; albo %s, %.1f%%)\n",
    "cyfry: %d\n": "cyfry: %d\n",
    "nie ma czego lamac: tekst nie ma liter zadnego alfabetu": "nie ma czego łamać: tekst nie ma liter żadnego alfabetu",
    "nic nie pasuje: przypadkowe znaki wyjasniaja tekst lepiej (%.1f%%)": "nic nie pasuje: przypadkowe znaki wyjaśniają tekst lepiej (%.1f%%)",
    "alfabet -a": "alfabet -a",
    "nie ma w nim zadnej litery": "nie ma w nim żadnej litery",
    "wiecej niz %d liter": ["więcej niż %d litera", "więcej niż %d litery", "więcej niż %d liter"],
    "ma tylko jedna litere: zadne przesuniecie nie zmieniloby tekstu": "ma tylko jedną literę: żadne przesunięcie nie zmieniłoby tekstu",
    "%s%s ma jedna forme, a %s%s dwie: szyfr zamienialby dwie formy w jedna i nie dalby sie odwrocic": "%s%s ma jedną formę, a %s%s dwie: szyfr zamieniałby dwie formy w jedną i nie dałby się odwrócić",
    "%s%s ma dwie formy, a %s%s jedna: szyfr zamienialby dwie formy w jedna i nie dalby sie odwrocic": "%s%s ma dwie formy, a %s%s jedną: szyfr zamieniałby dwie formy w jedną i nie dałby się odwrócić",
    " (litera %d)": " (litera %d)",
    "; te litery bez wielkosci (wielkie litery tekstu zostaja jak byly): %s": "; te litery bez wielkości (wielkie litery tekstu zostają jak były): %s",
    "; ':' dzieli male:DUZE tylko w srodku, miedzy tyle samo liter": "; ':' dzieli małe:DUŻE tylko w środku, między tyle samo liter",
    "%s stoi juz jako litera %d (mala); takiego szyfru nie da sie odwrocic": "%s stoi już jako litera %d (mała); takiego szyfru nie da się odwrócić",
    "%s stoi juz jako litera %d (wielka); takiego szyfru nie da sie odwrocic": "%s stoi już jako litera %d (wielka); takiego szyfru nie da się odwrócić",
  },
  en: {
    przelacz: "Polski", przelaczjezyk: "pl",
    opis: "A shift (Caesar) cipher over the alphabet of any language, and its breaking — on the same engine as the cezar program. Works offline.",
    ladowanie: "Loading the engine…", gotowe: ["Ready: %d alphabet.", "Ready: %d alphabets."], bladpracy: "Error: %s",
    tekst: "Text", etykietatekstu: "The text to encrypt, decrypt or break (Ctrl+Enter breaks it)",
    otworz: "Open file…", zapisz: "Save result", zamknij: "Type your own text",
    duzy: "The box shows the text's start (%s of %s characters); all of it is encrypted and broken.",
    plikniewutf8: "The file is not UTF-8: read as %s.", plikwutf8: "Opened %s (%s bytes).",
    alfabetklucz: "Alphabet and key", alfabet: "Language and alphabet", wlasny: "your own alphabet…",
    litery: "The alphabet's letters (lowercase in order, or lower:UPPER)",
    liter: ["%d letter", "%d letters"],
    tryb: "Mode", szyfruj: "Encrypt", odszyfruj: "Decrypt",
    klucz: "Key (a whole number, also negative)", suwak: "Key, slider from 0 to %d",
    wynik: "Result", przenies: "Result to text",
    obciety: "Showing %s characters of the result's %s bytes; “Save result” saves it all.",
    czasszyfru: "%s bytes in %s ms.",
    czestosci: "Letter frequencies",
    wykresliter: "The result's letter frequencies against the weights of %s",
    serietekstu: "result", seriewag: "language's weights",
    podpisliter: "The result's bars move with the key; where they match the weights, the key is right. The result's distance from the weights: %s (agreement %d%%).",
    rownowaznik: "Encrypting with key %d gives the same as decrypting with key %d.",
    podpisliterpusty: "The text has no letter of this alphabet.",
    wykresodleglosci: "Agreement with the weights of the text decrypted with every key (the menu's rule: the smallest distance)",
    podpisodleglosci: "Key %d marked (agreement %d%%); the menu's rule would choose key %d.",
    kryptoanaliza: "Cryptanalysis", szukaj: "Search", wszystkie: "in every language",
    wybrany: "only in the chosen alphabet", punkty: "letter frequencies only (the menu's rule)",
    zlam: "Break the cipher", liczy: "Working…",
    czaslamania: ["Broken in %s ms (inflating %d model: %s ms).", "Broken in %s ms (inflating %d models: %s ms)."],
    wykrespewnosci: "Confidence of every key of %s",
    wykreszgodnosci: "Agreement of every key of %s",
    podpispewnosci: "Best key %d: %s.",
    przesuniecia: "Each decryption once, the likeliest first, with the readings that write it (key and alphabet) — click one to take it",
    wez: "Take key %d of %s: %s",
    brakpewnosci: "—", zgodnosc: "%d%%",
    bezwyniku: "No alphabet fits this text.",
    stopka: "The page works wholly in the browser: the text never leaves the computer.",
    "jezyk: %s\n": "language: %s\n",
    "klucz: %d (pewnosc %.1f%%)\n": "key: %d (confidence %.1f%%)\n",
    "klucz: %d\n": "key: %d\n",
    "jezyk: %s (pewnosc %.1f%%)\n": "language: %s (confidence %.1f%%)\n",
    "jezyk: %s (pewnosc %.1f%%; albo %s, %.1f%%)\n": "language: %s (confidence %.1f%%; or %s, %.1f%%)\n",
    "cyfry: %d\n": "digits: %d\n",
    "nie ma czego lamac: tekst nie ma liter zadnego alfabetu": "nothing to break: the text has no letters of any alphabet",
    "nic nie pasuje: przypadkowe znaki wyjasniaja tekst lepiej (%.1f%%)": "nothing fits: random characters explain the text better (%.1f%%)",
    "alfabet -a": "-a alphabet",
    "nie ma w nim zadnej litery": "has no letter",
    "wiecej niz %d liter": ["more than %d letter", "more than %d letters"],
    "ma tylko jedna litere: zadne przesuniecie nie zmieniloby tekstu": "has only one letter: no shift would change the text",
    "%s%s ma jedna forme, a %s%s dwie: szyfr zamienialby dwie formy w jedna i nie dalby sie odwrocic": "%s%s has one form, while %s%s has two: the cipher would turn two forms into one and could not be undone",
    "%s%s ma dwie formy, a %s%s jedna: szyfr zamienialby dwie formy w jedna i nie dalby sie odwrocic": "%s%s has two forms, while %s%s has one: the cipher would turn two forms into one and could not be undone",
    " (litera %d)": " (letter %d)",
    "; te litery bez wielkosci (wielkie litery tekstu zostaja jak byly): %s": "; these letters without case (the text's uppercase letters stay as they are): %s",
    "; ':' dzieli male:DUZE tylko w srodku, miedzy tyle samo liter": "; a ':' divides lower:UPPER only in the middle, with as many letters on each side",
    "%s stoi juz jako litera %d (mala); takiego szyfru nie da sie odwrocic": "%s already stands as letter %d (lowercase); such a cipher could not be undone",
    "%s stoi juz jako litera %d (wielka); takiego szyfru nie da sie odwrocic": "%s already stands as letter %d (uppercase); such a cipher could not be undone",
  },
};

// What people call each language, by the first part of its file's name:
// the command line's table (language/nazwy.tsv, TABELANAZW), then these.
const NAZWYJEZYKOW = {
  pl: Object.assign({rot47: "ROT47"}, TABELANAZW.pl),
  en: Object.assign({rot47: "ROT47"}, TABELANAZW.en),
};

const LICZBAMNOGA = {
  pl: n => (n === 1 ? 0 : n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 10 || n % 100 >= 20) ? 1 : 2),
  en: n => (n !== 1 ? 1 : 0),
};

let jezykstrony = (navigator.language || "pl").toLowerCase().startsWith("pl") ? "pl" : "en";

// The text of a word, a catalogue's first; a list is its plural forms, of
// which n chooses.
function slowo(id, n) {
  const katalog = KATALOGI[jezykstrony];
  let tekst = katalog && katalog.slowa[id] !== undefined ? katalog.slowa[id] : NAPISY[jezykstrony][id];
  const regula = katalog && katalog.slowa[id] !== undefined ? katalog.liczba : LICZBAMNOGA[jezykstrony];
  if (tekst === undefined)
    tekst = NAPISY.pl[id] !== undefined ? NAPISY.pl[id] : id;
  if (Array.isArray(tekst))
    tekst = tekst[Math.min(regula(n === undefined ? 1 : n), tekst.length - 1)];
  return tekst;
}

// printf's %s, %d, %.1f and %% as the catalogues use them: a point before
// the decimals whatever the language, as the command line prints them.
function formatuj(wzor, ...argumenty) {
  let i = 0;
  return wzor.replace(/%(\.(\d+))?([sdf%])/g, (_, __, miejsca, rodzaj) => {
    if (rodzaj === "%")
      return "%";
    const a = argumenty[i++];
    if (rodzaj === "d")
      return String(Math.trunc(a));
    if (rodzaj === "f")
      return Number(a).toFixed(miejsca === undefined ? 6 : Number(miejsca));
    return String(a);
  });
}

function t(id, ...argumenty) {
  return formatuj(slowo(id), ...argumenty);
}

// A word with plural forms, chosen by n.
function tn(id, n, ...argumenty) {
  return formatuj(slowo(id, n), ...argumenty);
}

// A whole number with the language's separator of thousands.
function liczba(n) {
  return Number(n).toLocaleString(jezykstrony === "pl" ? "pl-PL" : "en-GB");
}

function nazwajezyka(plik) {
  const rdzen = plik.split("-")[0];
  return NAZWYJEZYKOW[jezykstrony][rdzen] || rdzen;
}
