// The page's words in Polish and English, in one table. Where the page says
// what the command line says (the answer of kryptoanaliza, the -a alphabet's
// errors), the words come from the command line's catalogues, KATALOGI
// (filled at build time from po/*.po); this table stands in for a missing
// catalogue.
"use strict";

const NAPISY = {
  pl: {
    przelacz: "English", przelaczjezyk: "en",
    opis: "Szyfr Cezara nad alfabetem dowolnego języka: szyfruj, odszyfruj albo złam go bez klucza. Silnik programu cezar; działa bez sieci.",
    ladowanie: "Ładuję silnik…", gotowe: ["Gotowe: %d alfabet.", "Gotowe: %d alfabety.", "Gotowe: %d alfabetów."], bladpracy: "Błąd: %s",
    tekst: "Tekst", etykietatekstu: "Wpisz albo wklej tekst (Ctrl+Enter go łamie)",
    otworz: "Otwórz plik…", zapisz: "Zapisz wynik", zamknij: "Pisz własny tekst",
    duzy: "Pole pokazuje początek tekstu (%s z %s znaków); szyfrowany i łamany jest cały.",
    plikniewutf8: "Plik nie jest w UTF-8: odczytany jako %s.", plikwutf8: "Otwarto %s (%s bajtów).",
    alfabetklucz: "Alfabet i klucz", alfabet: "Język i alfabet", wlasny: "własny alfabet…", twojalfabet: "twój alfabet",
    litery: "Litery alfabetu (małe po kolei, albo małe:WIELKIE)",
    liter: ["%d litera", "%d litery", "%d liter"],
    dobrany: "Wybrano %s: przesuwa wszystkie litery tekstu.",
    dobranyczesc: "Wybrano %s: przesuwa najwięcej liter tekstu.",
    uzyj: "Użyj %s",
    miejsca: ["%d miejsce", "%d miejsca", "%d miejsc"],
    tryb: "Tryb", szyfruj: "Szyfruj", odszyfruj: "Odszyfruj",
    klucz: "Klucz: o ile miejsc przesunąć każdą literę", suwak: "Klucz, suwak od 0 do %d",
    wynik: "Wynik", przenies: "Wynik do tekstu",
    obciety: "Pokazano %s znaków wyniku z %s bajtów; „Zapisz wynik” zapisuje całość.",
    czasszyfru: "%s bajtów w %s ms.",
    czestosci: "Częstości liter",
    czymjest: "Analiza częstości: w każdym języku jedne litery są dużo częstsze od innych (w polskim a, i, o, e). Szyfr przesuwający przesuwa każdą literę o tyle samo miejsc, więc częste litery przesuwają się razem z nim; klucz, który wraca je na ich zwykłe miejsca, jest najpewniej właściwy.",
    jakczytac: "Jak czytać wykresy: na pierwszym szare słupki mówią, jak często każda litera występuje w zwykłym tekście języka, a ciemne — jak często w wyniku; gdy się pokrywają, wynik wygląda jak tekst w tym języku. Drugi pokazuje dla każdego klucza zgodność: jak bliskie są częstości liter wyniku zwykłym (100% — takie same, 0% — nic wspólnego).",
    wykresliter: "Częstości liter: wynik (ciemne) i zwykły tekst — %s (szare)",
    serietekstu: "wynik", seriewag: "zwykły tekst",
    podpisliterszyfr: "Twój tekst zaszyfrowany kluczem %d: każda litera przesuwa się o %s dalej, więc ciemne słupki odsuwają się od szarych — to ukrywa tekst. Zgodność wyniku z językiem: %d%%.",
    podpisliterodszyfr: "Twój tekst odszyfrowany kluczem %d: gdy ciemne słupki stoją na szarych, klucz jest dobry. Zgodność wyniku z językiem: %d%%.",
    podpisliterpusty: "W tekście nie ma liter tego alfabetu.",
    wykreszgodnosciszyfr: "Zgodność z językiem tekstu zaszyfrowanego każdym kluczem",
    wykreszgodnosciodszyfr: "Zgodność z językiem tekstu odszyfrowanego każdym kluczem",
    podpiszgodnosciszyfr: "Twój klucz %d: zgodność %d%%. Najwyższa, %d%%, przy kluczu %d.",
    podpiszgodnosciodszyfr: "Twój klucz %d: zgodność %d%%. Najwyższa, %d%%, przy kluczu %d — ten klucz wskazują same częstości liter.",
    kryptoanaliza: "Złamanie szyfru", opislamania: "Znajduje język i klucz szyfrogramu z pola Tekst.",
    szukaj: "Szukaj", wszystkie: "we wszystkich językach",
    wybrany: "tylko w wybranym alfabecie", punkty: "tylko częstości liter (jak na wykresach), bez grup liter",
    zlam: "Złam szyfr", liczy: "Liczę…",
    znaleziony: "Znalezione. W polu Wynik jest tekst odszyfrowany kluczem %d alfabetu %s.",
    nicniepasuje: "Nic nie pasuje: żaden tutejszy język nie wyjaśnia tego tekstu. Alfabet i klucz zostały bez zmian.",
    najlepszy: "Wypróbuj mimo to: klucz %d alfabetu %s",
    czaslamania: "Zajęło %s ms.",
    czaslamaniadane: ["Zajęło %s ms (najpierw rozpakowano dane %d pliku języka: %s ms).",
                      "Zajęło %s ms (najpierw rozpakowano dane %d plików języków: %s ms).",
                      "Zajęło %s ms (najpierw rozpakowano dane %d plików języków: %s ms)."],
    inneklucze: "Wszystkie klucze i alfabety",
    wykrespewnosci: "Pewność każdego klucza alfabetu %s",
    wykreszgodnosci: "Zgodność każdego klucza alfabetu %s",
    podpispewnosci: "Najbardziej prawdopodobny klucz %d: %s.",
    kolejnosc: "Kolejność", wedlugklucza: "według klucza", wedlugpewnosci: "według pewności",
    kolumnapewnosc: "pewność", kolumnatekst: "początek tekstu", kolumnaodczyty: "klucz i alfabet",
    przesuniecia: "Każde odszyfrowanie raz, z kluczami i alfabetami, które je dają",
    opisodszyfrowan: "Każdy klucz alfabetu odpowiedzi i te odczyty innych alfabetów, które są blisko; tekst, który daje ich kilka, stoi raz. Kliknij, aby wziąć.",
    pokazwszystkie: ["Pokaż wszystkie (%s)", "Pokaż wszystkie (%s)", "Pokaż wszystkie (%s)"], pokazmniej: "Pokaż tylko pierwsze %d",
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
    "%s nie przesuwa liter: %s (zostaja jak byly); przesuwa je %s": "%s nie przesuwa liter: %s (zostają jak były); przesuwa je %s",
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
    opis: "The shift (Caesar) cipher over any language's alphabet: encrypt, decrypt, or break it without the key. The same engine as the cezar program; works offline.",
    ladowanie: "Loading the engine…", gotowe: ["Ready: %d alphabet.", "Ready: %d alphabets."], bladpracy: "Error: %s",
    tekst: "Text", etykietatekstu: "Type or paste a text (Ctrl+Enter breaks it)",
    otworz: "Open file…", zapisz: "Save result", zamknij: "Type your own text",
    duzy: "The box shows the text's start (%s of %s characters); all of it is encrypted and broken.",
    plikniewutf8: "The file is not UTF-8: read as %s.", plikwutf8: "Opened %s (%s bytes).",
    alfabetklucz: "Alphabet and key", alfabet: "Language and alphabet", wlasny: "your own alphabet…", twojalfabet: "your alphabet",
    litery: "The alphabet's letters (lowercase in order, or lower:UPPER)",
    liter: ["%d letter", "%d letters"],
    dobrany: "%s chosen: it shifts every letter of the text.",
    dobranyczesc: "%s chosen: it shifts the most letters of the text.",
    uzyj: "Use %s",
    miejsca: ["%d place", "%d places"],
    tryb: "Mode", szyfruj: "Encrypt", odszyfruj: "Decrypt",
    klucz: "Key: how many places each letter moves", suwak: "Key, slider from 0 to %d",
    wynik: "Result", przenies: "Result to text",
    obciety: "Showing %s characters of the result's %s bytes; “Save result” saves it all.",
    czasszyfru: "%s bytes in %s ms.",
    czestosci: "Letter frequencies",
    czymjest: "Frequency analysis: in every language some letters are far more common than others (in English e, t and a). A shift cipher moves every letter by the same number of places, so the common letters move with it; the key that brings them back to their usual places is most likely the right one.",
    jakczytac: "How to read the charts: in the first, the grey bars say how often each letter occurs in ordinary text of the language and the dark ones how often it occurs in the result; where they line up, the result reads like that language. The second shows every key's agreement: how close the result's letter frequencies come to the usual ones (100% the same, 0% nothing alike).",
    wykresliter: "Letter frequencies: the result (dark) and ordinary text — %s (grey)",
    serietekstu: "result", seriewag: "ordinary text",
    podpisliterszyfr: "Your text encrypted with key %d: each letter moves %s on, so the dark bars move away from the grey ones — that is what hides the text. The result's agreement with the language: %d%%.",
    podpisliterodszyfr: "Your text decrypted with key %d: where the dark bars stand on the grey ones, the key is right. The result's agreement with the language: %d%%.",
    podpisliterpusty: "The text has no letter of this alphabet.",
    wykreszgodnosciszyfr: "Agreement with the language of the text encrypted with each key",
    wykreszgodnosciodszyfr: "Agreement with the language of the text decrypted with each key",
    podpiszgodnosciszyfr: "Your key %d: agreement %d%%. The highest, %d%%, is key %d's.",
    podpiszgodnosciodszyfr: "Your key %d: agreement %d%%. The highest, %d%%, is key %d's — the key the letter frequencies alone point to.",
    kryptoanaliza: "Breaking the cipher", opislamania: "Finds the language and the key of the ciphertext in the Text box.",
    szukaj: "Search", wszystkie: "in every language",
    wybrany: "only in the chosen alphabet", punkty: "letter frequencies only (as the charts show), not letter groups",
    zlam: "Break the cipher", liczy: "Working…",
    znaleziony: "Found. The Result box shows the text decrypted with key %d of %s.",
    nicniepasuje: "Nothing fits: no language here explains this text. Your alphabet and key are unchanged.",
    najlepszy: "Try the best guess anyway: key %d of %s",
    czaslamania: "Took %s ms.",
    czaslamaniadane: ["Took %s ms (first unpacking the data of %d language file: %s ms).",
                      "Took %s ms (first unpacking the data of %d language files: %s ms)."],
    inneklucze: "Every key and alphabet",
    wykrespewnosci: "Confidence of every key of %s",
    wykreszgodnosci: "Agreement of every key of %s",
    podpispewnosci: "The likeliest key is %d: %s.",
    kolejnosc: "Order", wedlugklucza: "by key", wedlugpewnosci: "by confidence",
    kolumnapewnosc: "confidence", kolumnatekst: "start of the text", kolumnaodczyty: "key and alphabet",
    przesuniecia: "Each decryption once, with the keys and alphabets that give it",
    opisodszyfrowan: "Every key of the answer's alphabet, and the readings of other alphabets that come close; a text that several give stands once. Click one to take it.",
    pokazwszystkie: ["Show all (%s)", "Show all (%s)"], pokazmniej: "Show only the first %d",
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
    "%s nie przesuwa liter: %s (zostaja jak byly); przesuwa je %s": "%s does not shift the letters %s (they stay as they were); %s shifts them",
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

// The page's language: the one chosen here before (kept in localStorage),
// else the browser's.
const PAMIECJEZYKA = "cezar-jezyk-strony";
function zapamietanyjezyk() {
  try {
    const j = localStorage.getItem(PAMIECJEZYKA);
    return NAPISY[j] ? j : null;
  } catch (e) {
    return null;
  }
}
function zapamietajjezyk(j) {
  try {
    localStorage.setItem(PAMIECJEZYKA, j);
  } catch (e) {
    // A browser that keeps nothing for a page from disk: the choice lasts until it is closed.
  }
}
let jezykstrony = zapamietanyjezyk() || ((navigator.language || "pl").toLowerCase().startsWith("pl") ? "pl" : "en");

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
