#!/usr/bin/env python3
"""The text corpora of tools/jezyki.py: running text of each language from
several kinds of Debian (bookworm) packages (fortune cookies, translated
manual pages, HTML and Mallard help, Debian's manuals), cut into items (a
fortune cookie, a paragraph), with the half counted for the models and the
half held out for the accuracy benchmark.

    apt-get install -y --no-install-recommends $(python3 tools/korpusy.py --pakiety)
    python3 tools/korpusy.py --raport [KOD...]      # what each source gives
    python3 tools/korpusy.py --wypisz KOD DIR       # the items, as files

A source is one work of one kind in one language (the fortune cookies of
fortunes-de, the German manual pages, the German LibreOffice help, Debian's
German manuals together, ...). Its files are read in path order, each cut
into items; items with no letter, items seen before in the same source, and
items and pages not in the language (see w_jezyku) are dropped. Of what is
left, the even-numbered items are counted and the odd-numbered ones held
out, as in tools/jezyki.py, but no more than LIMIT bytes of UTF-8 are
counted (and about as many held out): a larger source gives the pairs
chosen evenly across all of its items, so its last files count as much as
its first. All of it is deterministic: the same packages give the same
items in the same order.

--wypisz writes, for each source, KOD-NAZWA.liczone.txt and
KOD-NAZWA.wstrzymane.txt in UTF-8: one item a line, a backslash in it
written as \\\\, a line end inside it (a fortune cookie's lines) as \\n, a
carriage return as \\r; and KOD.zrodla.tsv: source, kind, packages with
their versions, licence, items and bytes of either half."""

import argparse
import collections
import concurrent.futures
import gzip
import html.parser
import os
import re
import subprocess
import sys
import unicodedata

LIMIT = 1_500_000
FORTUNES = "/usr/share/games/fortunes/"

# --- languages ---------------------------------------------------------------

# The common function words of English, and the words its help pages are
# made of (choose, click, select). A paragraph of a translated package that
# has more of them than of its language's own is an untranslated one.
ANGIELSKIE = frozenset("""
a the and of to is in that it for you with are this be on as not or by an from
at can which if will have has was were these there their its but also your
when what all one more other do does should must been into only how then than
use used using may each such some any would we they he she
choose select click opens displays enter specifies allows sets see lets shows
contains following selected current value returns field new about here where
after before between without within through like up out
""".split())

# Each language: its English name, its script, its common function words
# (for a language of the Latin script), and the code page that its older
# files are written in when they are not UTF-8 and do not say which they
# are in. A word that is also English (Polish "to", German "was", Dutch
# "is", Estonian "see", the "a" of many) counts for neither.
Jezyk = collections.namedtuple("Jezyk", "nazwa pismo slowa kodowanie")


def jezyk(nazwa, pismo, slowa, kodowanie):
    return Jezyk(nazwa, pismo, frozenset(slowa.split()), kodowanie)


JEZYKI = {
    "en": jezyk("English", "latin", "", "cp1252"),
    "pl": jezyk("Polish", "latin", """i w z na nie się do jest to że jak o co po ale od za dla czy
        tak już jego tylko przez może są być oraz lub jeśli który która które aby tym ten ta gdy
        jako tego przy on ze we""", "iso8859-2"),
    "de": jezyk("German", "latin", """der die das und ist nicht ein eine zu den dem des mit von
        sich auf für im es auch wird werden oder wenn sie kann bei wie nur aus einer einem einen
        noch nach dass diese dieser über was also will in an""", "cp1252"),
    "cs": jezyk("Czech", "latin", """a se na je v že to s z do o k jako pro by ale jsou jeho nebo
        když tak jen už jak co však také při od po být není který která které byl bylo jsem si
        ve za on""", "iso8859-2"),
    "fr": jezyk("French", "latin", """le la les de des du et est un une que qui dans pour pas en sur
        au aux ce cette il elle ne se sont par avec plus ou être peut si mais son sa ses leur
        vous nous l d qu on""", "cp1252"),
    "es": jezyk("Spanish", "latin", """el la los las de del y que en un una es por para con no se lo
        su sus al como más pero o este esta son si ya muy también cuando puede sin sobre hay
        ser le he has""", "cp1252"),
    "it": jezyk("Italian", "latin", """il lo la i gli le di del della dei e è che un una per non con
        da si sono come più ma o al alla se anche questo questa può nel nella essere ha ci suo
        sua l un in""", "cp1252"),
    "pt": jezyk("Portuguese", "latin", """o a os as de do da dos das e é que um uma em no na para com
        não se por mais como mas ou ao seu sua são ser pode este esta isso isto quando também
        pelo pela nos nas""", "cp1252"),
    "ru": jezyk("Russian", "cyrillic", "", "koi8-r"),
    "uk": jezyk("Ukrainian", "cyrillic", "", "koi8-u"),
    "el": jezyk("Greek", "greek", "", "iso8859-7"),
    "nl": jezyk("Dutch", "latin", """de het een en van is dat niet te op in voor met zijn die er aan
        als door worden wordt ook bij naar kan om u je deze dit maar nog wel zo uit dan hebben
        heeft we was of""", "cp1252"),
    "sv": jezyk("Swedish", "latin", """och att det i en som är på för med inte av till den har de om
        ett kan jag du men så från var vid eller när sig han hon detta denna ska skall också
        alla finns""", "cp1252"),
    "da": jezyk("Danish", "latin", """og i at det en er til på for med af ikke den som de har et om
        kan jeg du men så fra var ved eller når sig han hun dette denne skal også alle findes
        vil være bliver""", "cp1252"),
    "nb": jezyk("Norwegian Bokmål", "latin", """og i å det en er til på for med av ikke den som de
        har et om kan jeg du men så fra var ved eller når seg han hun dette denne skal også alle
        finnes vil være blir""", "cp1252"),
    "fi": jezyk("Finnish", "latin", """ja on ei se että olla kuin joka jos tai mutta myös ovat oli
        tämä sen kun niin voi vain mitä jotka ole hän minä sinä me te he siitä tästä kanssa
        sitten nyt jo eli kaikki""", "iso8859-15"),
    "et": jezyk("Estonian", "latin", """ja on ei see et kui mis ka oli või aga siis ning selle seda
        kas mida nii tema mina sina ole olla kõik juba veel kuid välja pole saab tuleb abil
        ainult kuidas koos nagu sellest selles all""", "iso8859-15"),
    "hu": jezyk("Hungarian", "latin", """a az és hogy nem is egy meg de van ez csak már el ha mint még
        vagy kell lehet azt ki be fel minden volt pedig ezt amely amelyet itt ahol nagyon
        között után alatt majd így""", "iso8859-2"),
    "sk": jezyk("Slovak", "latin", """a sa na je v že to s z do o k ako pre by ale sú jeho alebo keď
        tak len už čo však tiež pri od po byť nie ktorý ktorá ktoré bol bolo som si vo za aj
        on""", "iso8859-2"),
    "sl": jezyk("Slovene", "latin", """in je se na da ne za so z v s pa ki bi po od tudi kot ali če to
        ga jih lahko samo pri iz bo sem biti ter do še že kar ko vse ta te""", "iso8859-2"),
    "hr": jezyk("Croatian", "latin", """i je u se na da ne za su s od a ali kao to iz što koji koja
        koje bi li po može ili samo pri biti će još sve ovo ova ako kada već tako do nije
        sa""", "iso8859-2"),
    "lt": jezyk("Lithuanian", "latin", """ir yra kad į su iš ne o bet kaip tai jo jos arba per už nuo
        prie apie buvo bus gali galite jei kai kuris kuri kurie tik dar jau labai taip visi
        savo šis ši šio reikia""", "iso8859-13"),
    "lv": jezyk("Latvian", "latin", """un ir ar no uz par ka kas lai vai nav bet tā tas arī jau var
        kā pie tikai vēl ja būt bija šo šis šī savu jūs jums tiek kur kad pēc starp kura kuru
        visi""", "iso8859-13"),
    "ro": jezyk("Romanian", "latin", """și de la în cu pe că nu se un o este sunt din pentru mai sau
        ca care să ce al ale lui fi dacă prin acest această poate după despre când foarte doar
        dar fără in are""", "iso8859-16"),
    "tr": jezyk("Turkish", "latin", """ve bir bu da de için ile ne o olarak gibi daha çok var yok ama
        her değil olan kadar sonra ise veya şu ki mi mı ya bunu bunun ancak göre tüm
        olduğu""", "iso8859-9"),
    "ca": jezyk("Catalan", "latin", """el la els les de del i que en un una és per amb no es al als
        com més però o si aquest aquesta són ser pot quan també seu seva hi ho ha dels pel sobre
        l d on""", "cp1252"),
    "gl": jezyk("Galician", "latin", """o a os as de do da dos das e é que un unha en no na para con
        non se por máis como pero ou ao seu súa son ser pode este esta isto cando tamén pola
        polo nos nas""", "cp1252"),
    "eu": jezyk("Basque", "latin", """eta da ez du bat ere edo baina hau hori dira zen izan dute
        ditu behar duzu dituzu bezala beste gabe oso baino nola non zer bada egin dago daude
        honek horrek hemen baita hala arte gisa""", "iso8859-15"),
    "id": jezyk("Indonesian", "latin", """yang dan di ini itu dengan untuk tidak dari dalam akan pada
        ke juga ada atau bisa dapat oleh sebagai anda kami kita saya jika tersebut karena hanya
        sudah telah lebih seperti maka adalah bahwa harus namun setiap""", "cp1252"),
    "eo": jezyk("Esperanto", "latin", """la kaj de en estas al ne por kun ke mi vi li ŝi ĝi ni ili sed
        el pri se tiu kiu kio oni ankaŭ nur pli tre ĉu ĉar jam tio estis estos sur post antaŭ
        sen da do""", "iso8859-3"),
    "ga": jezyk("Irish", "latin", """an na agus is ar le i ag a go ní sé sí ann bhí tá don de do mar
        níl chun leis lena ó nach más cad seo sin é í thú mé siad iad bhfuil gan faoi
        as""", "iso8859-1"),
    "bg": jezyk("Bulgarian", "cyrillic", "", "cp1251"),
    "sr": jezyk("Serbian", "cyrillic", "", "cp1251"),
    "mk": jezyk("Macedonian", "cyrillic", "", "cp1251"),
    "be": jezyk("Belarusian", "cyrillic", "", "cp1251"),
}

# The languages that no Debian package of bookworm has running text in, or
# not enough to count on, and why.
BEZ_TEKSTU = {
    "be": "no fortunes, manual pages, help or manuals in Belarusian: the MATE help "
          "(mate-user-guide) has a be folder, but its pages are the English ones",
}

PISMA = {
    "cyrillic": re.compile(r"[\u0400-\u04ff]"),
    "greek": re.compile(r"[\u0370-\u03ff\u1f00-\u1fff]"),
}
SLOWO = re.compile(r"[^\W\d_]+")
# Romanian is written with s and t with a comma below or, in older texts,
# with a cedilla: both are the same letters.
CEDYLLE = str.maketrans("şţŞŢ", "șțȘȚ")


LACINSKIE_POZA_ASCII = re.compile(r"[\u00c0-\u024f\u1e00-\u1eff]")


def ocen(tekst, kod):
    """How many words of the text are the language's own and how many are
    English's (of ANGIELSKIE). The language's own are its common function
    words and every word with a letter that English does not have: in a
    language of the Latin script a letter beyond ASCII (ä, ł, ő, ş: the
    function words alone miss Finnish, Estonian or Turkish, which have few),
    in one of another script a letter of that script. A word in both lists
    counts for neither."""
    j = JEZYKI[kod]
    slowa = SLOWO.findall(tekst.lower().translate(CEDYLLE))
    litery = PISMA.get(j.pismo, LACINSKIE_POZA_ASCII)
    swoje, obce = j.slowa - ANGIELSKIE, ANGIELSKIE - j.slowa
    return (sum(s in swoje or bool(litery.search(s)) for s in slowa),
            sum(s in obce for s in slowa))


def w_jezyku(strony, kod):
    """The items of the pages (each a list of items) that are in the language:
    those with more of its words than of English's, and those with as many
    (none of either: a command line, a name) on a page that is in it, that
    has more of its words than of English's in all. So an untranslated
    English page of a translated package goes whole, its command lines too,
    and a page half translated keeps its translated paragraphs. English text
    is not tested: it is nobody's translation. Returns the items and how many
    pages were not in the language and how many items went."""
    wynik, strony_obce, elementy_obce = [], 0, 0
    for strona in strony:
        if kod == "en":
            wynik.extend(strona)
            continue
        oceny = [ocen(e, kod) for e in strona]
        swoja = sum(s for s, _ in oceny) > sum(o for _, o in oceny)
        strony_obce += not swoja
        for e, (s, o) in zip(strona, oceny):
            if s > o or (s == o and swoja):
                wynik.append(e)
            else:
                elementy_obce += 1
    return wynik, strony_obce, elementy_obce


# --- reading files -----------------------------------------------------------

DEKLARACJA = re.compile(rb"coding[:=]\s*([-\w.]+)|charset=[\"']?([-\w.]+)", re.I)
NIEWIDOCZNE = re.compile("[\u00ad\u200b\u200c\u200d\u2060\ufeff]")
# Terminal and IRC controls in fortune files: an ANSI escape sequence, an
# IRC colour (^C with its numbers), and any other control but tab and line
# end. None of them is seen as a character.
STEROWANIE = re.compile(r"\x1b\[[0-9;?]*[A-Za-z]|\x03(?:\d{1,2}(?:,\d{1,2})?)?|[\x00-\x08\x0b-\x1f\x7f]")


def bez_przekreslen(tekst):
    """The text as a terminal shows it where backspaces overstrike: a
    character written over another replaces it, but an underscore leaves
    the letter it underlines (mandoc's bold B\bB and underline _\bB, and a
    fortune's ___\b\b\bnot)."""
    if "\b" not in tekst:
        return tekst
    wiersze = []
    for wiersz in tekst.split("\n"):
        komorki, kursor = [], 0
        for c in wiersz:
            if c == "\b":
                kursor = max(0, kursor - 1)
                continue
            if kursor == len(komorki):
                komorki.append(c)
            elif c != "_" or komorki[kursor] in " _":
                komorki[kursor] = c
            kursor += 1
        wiersze.append("".join(komorki))
    return "\n".join(wiersze)


def odkoduj(bajty, kod):
    """A file's text: in the encoding its start declares (a man page's
    coding: line, an HTML page's charset), else in UTF-8 when it is that,
    else in the language's older code page."""
    deklaracja = DEKLARACJA.search(bajty[:1024])
    if deklaracja:
        nazwa = (deklaracja.group(1) or deklaracja.group(2)).decode("ascii")
        try:
            return bajty.decode(nazwa)
        except (LookupError, UnicodeDecodeError):
            pass
    try:
        return bajty.decode("utf-8")
    except UnicodeDecodeError:
        return bajty.decode(JEZYKI[kod].kodowanie, errors="replace")


def oczysc(tekst):
    """The same letters written the same way (NFC, as a composed é and an e
    with a combining accent are one letter to a reader), without soft hyphens
    and zero-width characters, which no reader sees."""
    return NIEWIDOCZNE.sub("", unicodedata.normalize("NFC", tekst))


def akapit(tekst):
    """A paragraph as one line: its lines joined with single blanks."""
    return " ".join(oczysc(tekst).split())


def czytaj(sciezka):
    with open(sciezka, "rb") as f:
        bajty = f.read()
    return gzip.decompress(bajty) if sciezka.endswith(".gz") else bajty


def fortunki(tekst):
    """A fortune file's cookies: the pieces between lines of a lone %, each
    with its own lines (their trailing blanks dropped), without the empty
    lines around it."""
    tekst = STEROWANIE.sub("", bez_przekreslen(tekst.replace("\r\n", "\n")))
    wynik = []
    for kawalek in re.split(r"^%[ \t]*$", tekst, flags=re.M):
        wiersze = [w.rstrip() for w in kawalek.split("\n")]
        element = oczysc("\n".join(wiersze).strip("\n"))
        if element.strip():
            wynik.append(element)
    return wynik


# A run of one mark, as a table's rule that tbl draws as wide as the page.
LINIA = re.compile(r"([^\w\s])\1{3,}")


def akapity_man(wyjscie):
    """The paragraphs of a rendered manual page (mandoc -T utf8, a paragraph
    to a line): each line an item, with the lines after it that are more
    indented (a tagged paragraph's tag and its text, -a, --all  show all),
    so that the entries of a list set without blank lines between (.PD 0,
    as bash's variables) are items of their own, each in its language. A
    heading (NAME, a subsection's title) is an item of its own too. The
    page's header and footer lines, the same on every page but for its
    name, are dropped, and a run of one mark (a table's rule, ────) is cut
    to three: the page is rendered 1000 columns wide, and a rule as wide
    would be most of a table's bytes."""
    wiersze = LINIA.sub(r"\1\1\1", bez_przekreslen(wyjscie)).split("\n")
    while wiersze and not wiersze[-1].strip():
        wiersze.pop()
    wynik, biezacy, wciecie = [], [], 0
    for w in wiersze[1:-1]:
        nowe = len(w) - len(w.lstrip(" "))
        if biezacy and (not w.strip() or nowe <= wciecie or nowe < 5):
            wynik.append(akapit(" ".join(biezacy)))
            biezacy = []
        if w.strip() and nowe < 5:
            wynik.append(akapit(w))
        elif w.strip():
            if not biezacy:
                wciecie = nowe
            biezacy.append(w)
    if biezacy:
        wynik.append(akapit(" ".join(biezacy)))
    return [e for e in wynik if e]


def wyrenderuj_man(zrodlo):
    """A manual page's roff source as a reader sees it: mandoc's UTF-8
    rendering (mandoc reads man(7) and mdoc(7), and renders the page's
    escapes, tables and equations)."""
    # As wide as mandoc goes, so that a paragraph comes as one line: a line
    # broken after the hyphen of Jean-Pierre could not be joined again
    # without knowing whether the hyphen ended a word (Kurz- und Langform).
    wynik = subprocess.run(["mandoc", "-T", "utf8", "-O", "width=1000"], input=zrodlo.encode("utf-8"),
                           capture_output=True)
    return wynik.stdout.decode("utf-8", errors="replace")


def strona_man(sciezka, kod):
    tekst = odkoduj(czytaj(sciezka), kod)
    # mandoc is given UTF-8: a page's own coding line would have it read
    # those bytes in the page's old code page again.
    tekst = re.sub(r"(?m)\A((?:.*\n)?.*?coding[:=]\s*)[-\w.]+", r"\1utf-8", tekst)
    # A page that only sources another (.so man1/other.1) is that page,
    # read where it lies.
    if re.fullmatch(r"\s*(\.\\\".*\n\s*)*\.so\s+\S+\s*", tekst):
        return []
    return akapity_man(wyrenderuj_man(tekst))


class Akapity(html.parser.HTMLParser):
    """The running text of an HTML page or a Mallard help page, one item per
    paragraph. Inline code (a command, a file name in a sentence) stays: it
    is what a reader reads there. Blocks that are not running text are left
    out whole: code listings (pre, Mallard's screen), the head, scripts,
    navigation, tables of contents, and Mallard's info (credits, licence).
    Of the variants of a phrase that LibreOffice's help shows one of (a
    span of class switchinline: the macOS menu and everyone else's, Impress's
    word and Draw's), the default one is kept, else the first. The keys of a
    Mallard keyseq are joined with +, as Yelp shows them (Shift+Ctrl+C)."""
    BLOKI = {"p", "li", "dd", "dt", "td", "th", "h1", "h2", "h3", "h4", "h5", "h6", "div",
             "br", "tr", "table", "ul", "ol", "dl", "blockquote", "caption", "figcaption",
             "section", "article", "body", "title", "item", "note", "desc", "terms", "tree",
             "listing", "figure", "example", "steps", "synopsis", "subtitle"}
    POMIJANE = {"head", "script", "style", "pre", "nav", "header", "footer", "aside", "noscript",
                "button", "select", "textarea", "svg", "math", "screen", "info", "template"}
    POMIJANE_KLASY = {"navheader", "navfooter", "toc", "list-of-figures", "list-of-tables",
                      "list-of-examples", "list-of-procedures", "breadcrumbs"}

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.akapity, self.biezacy = [], []
        self.pomijany, self.glebokosc = None, 0
        # In a switchinline: the depth of spans in it, and its variants,
        # each (default or not, its text).
        self.spany, self.warianty = 0, []
        # In a keyseq: how many keys it had so far; else None.
        self.klawisze = None

    def zamknij(self):
        tekst = akapit("".join(self.biezacy))
        if tekst:
            self.akapity.append(tekst)
        self.biezacy = []

    def handle_starttag(self, tag, attrs):
        if self.pomijany:
            self.glebokosc += tag == self.pomijany
            return
        atrybuty = dict(attrs)
        klasy = set((atrybuty.get("class") or "").split())
        if self.spany:
            if tag == "span":
                self.spany += 1
                if self.spany == 2:
                    self.warianty.append(((atrybuty.get("id") or "").startswith("default"), []))
        elif tag in self.POMIJANE or klasy & self.POMIJANE_KLASY:
            self.zamknij()
            self.pomijany, self.glebokosc = tag, 1
        elif tag == "span" and "switchinline" in klasy:
            self.spany, self.warianty = 1, []
        elif tag == "keyseq":
            self.klawisze = 0
        elif tag == "key" and self.klawisze is not None:
            if self.klawisze:
                self.biezacy.append("+")
            self.klawisze += 1
        elif tag in self.BLOKI:
            self.zamknij()

    def handle_startendtag(self, tag, attrs):
        # <br/>, <link xref="..."/>: nothing to skip inside.
        if not self.pomijany and not self.spany and tag in self.BLOKI:
            self.zamknij()

    def handle_endtag(self, tag):
        if self.pomijany:
            if tag == self.pomijany:
                self.glebokosc -= 1
                if self.glebokosc == 0:
                    self.pomijany = None
            return
        if self.spany:
            if tag == "span":
                self.spany -= 1
                if self.spany == 0 and self.warianty:
                    wybrany = next((w for d, w in self.warianty if d), self.warianty[0][1])
                    self.biezacy.extend(wybrany)
            return
        if tag == "keyseq":
            self.klawisze = None
        elif tag in self.BLOKI:
            self.zamknij()

    def handle_data(self, data):
        if self.pomijany:
            return
        if self.spany:
            if self.spany >= 2:
                self.warianty[-1][1].append(data)
        else:
            self.biezacy.append(data)


def akapity_html(tekst):
    parser = Akapity()
    parser.feed(tekst)
    parser.close()
    parser.zamknij()
    return parser.akapity


def strona_html(sciezka, kod):
    return akapity_html(odkoduj(czytaj(sciezka), kod))


def plik_fortunek(sciezka, kod):
    return fortunki(odkoduj(czytaj(sciezka), kod))


def akapity_tekstu(tekst):
    """The paragraphs of a plain text (Vim's tutor): the pieces between
    blank lines, each as one line, a rule of one mark (===, ~~~) cut to
    three, as in a manual page."""
    tekst = LINIA.sub(r"\1\1\1", tekst.replace("\r\n", "\n"))
    return [e for e in (akapit(k) for k in re.split(r"\n[ \t]*\n", tekst)) if e]


def plik_tekstu(sciezka, kod):
    return akapity_tekstu(odkoduj(czytaj(sciezka), kod))


# --- Debian packages -----------------------------------------------------------

class BrakPakietu(Exception):
    pass


def pliki_pakietu(pakiet):
    wynik = subprocess.run(["dpkg-query", "-L", pakiet], capture_output=True, text=True)
    if wynik.returncode != 0:
        raise BrakPakietu(pakiet)
    return wynik.stdout.splitlines()


def wersja_pakietu(pakiet):
    return subprocess.run(["dpkg-query", "-W", "-f=${Version}", pakiet],
                          capture_output=True, text=True, check=True).stdout


# Copyright files that are not machine-readable: the licence they state, and
# words of theirs that say so (checked, so that a new version that says
# otherwise is not listed under the old licence).
LICENCJE_OPISANE = {
    "fortunes": ("BSD-3-clause", "Redistribution and use in source and binary forms"),
    "fortunes-bg": ("GPL-1+", "either version 1 of the\nLicense, or (at your option) any later"),
    "fortunes-br": ("GPL-2+", "2 of the License, or (at your option) any later version"),
    "fortunes-eo": ("public domain (copyright expired)", "Expired, author died in 1917"),
    "fortunes-ga": ("BSD-3-clause", "under the BSD License"),
    "fortunes-it": ("public domain", "freeware (public domain)"),
    "debian-history": ("GPL-2+", "either version 2 of the License, or\n\t(at your option)"),
    "installation-guide-amd64": ("GPL-2", "licensed under the terms of the GNU GPL, version 2"),
    "manpages-pt": ("GPL", "seems to be GPL'd anyway"),
    "manpages-pt-dev": ("GPL", "seems to be GPL'd anyway"),
    "manpages-tr": ("GPL", "generally through the GNU General Public"),
    # Its tutor is of Files: *, under the Vim licence; the licences of more
    # patterns are those of other runtime files.
    "vim-runtime": ("Vim", "\nLicense: Vim\n"),
}
# The Debian FAQ, in English and in each translation.
LICENCJE_OPISANE.update(dict.fromkeys(
    ["debian-faq"] + ["debian-faq-" + k for k in ("de", "fr", "it", "nl", "pt", "ru")],
    ("permissive (verbatim and modified copies, SPI)", "Permission is granted to make and distribute verbatim")))


def licencja_dep5(tekst):
    """The licence of a machine-readable copyright file (DEP-5): of its
    stanzas but those of the packaging (debian/*), the licence that names
    the most file patterns, `Files: *` counted as one and winning a tie,
    with "and others" when other licences are named too."""
    wzory, gwiazdka = collections.Counter(), None
    for zwrotka in re.split(r"\n[ \t]*\n", tekst):
        pliki = re.search(r"^Files:(.*(?:\n[ \t].*)*)", zwrotka, re.M)
        licencja = re.search(r"^License:[ \t]*(.*)", zwrotka, re.M)
        if not pliki or not licencja or not licencja.group(1).strip():
            continue
        lista = pliki.group(1).split()
        if all(w.startswith("debian/") for w in lista):
            continue
        nazwa = licencja.group(1).strip()
        wzory[nazwa] += len(lista)
        if lista == ["*"]:
            gwiazdka = nazwa
    if not wzory:
        return None
    glowna = max(wzory, key=lambda n: (wzory[n], n == gwiazdka))
    return glowna + (" and others" if len(wzory) > 1 else "")


def licencja_pakietu(pakiet):
    """The licence as /usr/share/doc/PKG/copyright states it, by its short
    name."""
    sciezka = "/usr/share/doc/%s/copyright" % pakiet
    try:
        with open(sciezka, encoding="utf-8", errors="replace") as f:
            tekst = f.read()
    except OSError:
        return "unknown (no %s)" % sciezka
    if pakiet in LICENCJE_OPISANE:
        licencja, slowa = LICENCJE_OPISANE[pakiet]
        if slowa in tekst:
            return licencja
    if tekst.startswith("Format:"):
        licencja = licencja_dep5(tekst)
        if licencja:
            return licencja
    return "see " + sciezka


# --- sources -------------------------------------------------------------------

# A source: its name, kind, the files it reads ((package, pattern of paths)
# pairs), how to cut a file into items, and the fortune files it leaves out.
Opis = collections.namedtuple("Opis", "nazwa rodzaj pliki czytnik pomin", defaults=((),))
Pakiet = collections.namedtuple("Pakiet", "nazwa wersja licencja")
Zrodlo = collections.namedtuple(
    "Zrodlo", "nazwa kod pakiety rodzaj licencja liczone wstrzymane statystyki",
    defaults=({},))

FORTUNKI, MAN, HTML, TEKST = "fortunki", "man", "html", "tekst"
CZYTNIKI = {FORTUNKI: plik_fortunek, MAN: strona_man, HTML: strona_html, TEKST: plik_tekstu}


def fortunki_z(pakiet, pomin=(), wzor=r"^/usr/share/games/fortunes/"):
    # Offensive fortunes (the off/ folders) are stored rot13-encoded: they
    # are ciphertext. Index files (.dat) are binary.
    return Opis("fortunes", "fortune cookies", [(pakiet, wzor)], FORTUNKI,
                ("/off/",) + tuple(pomin))


def strony_man_z(*pakiety):
    return Opis("manpages", "manual pages",
                [(p, r"^/usr/share/man/(?:[^/]+/)?man[^/]+/[^/]+$") for p in pakiety], MAN)


def pomoc_libreoffice(*katalogi):
    """katalogi: (package suffix, folder) pairs."""
    return Opis("libreoffice-help", "help",
                [("libreoffice-help-" + p, r"^/usr/share/libreoffice/help/%s/.*\.html$" % re.escape(k))
                 for p, k in katalogi], HTML)


def pomoc_gimp(*katalogi):
    return Opis("gimp-help", "help",
                [("gimp-help-" + p, r"^/usr/share/gimp/2\.0/help/%s/.*\.html$" % re.escape(k))
                 for p, k in katalogi], HTML)


def pomoc_gnome(*katalogi):
    return Opis("gnome-help", "help",
                [("gnome-user-docs", r"^/usr/share/help/%s/gnome-help/.*\.page$" % re.escape(k))
                 for k in katalogi], HTML)


def samouczek_vima(kod):
    """Vim's tutor in the language, its UTF-8 file."""
    return Opis("vim-tutor", "tutorial",
                [("vim-runtime", r"^/usr/share/vim/vim\d+/tutor/tutor\.%s\.utf-8$" % re.escape(kod))], TEKST)


def pomoc_doublecmd(katalog):
    return Opis("doublecmd-help", "help",
                [("doublecmd-help-" + katalog,
                  r"^/usr/share/doublecmd/doc/%s/.*\.html$" % re.escape(katalog))], HTML)


# Debian's manuals, by family: its package for a language's code as the
# family writes it, and the pattern of its HTML pages.
PODRECZNIKI = {
    "reference": (lambda k: "debian-reference-" + k, r"^/usr/share/debian-reference/[^/]+\.{k}\.html$"),
    "faq": (lambda k: "debian-faq" if k == "en" else "debian-faq-" + k,
            r"^/usr/share/doc/debian/FAQ/(?:{k}/[^/]+\.html|[^/]+\.{k}\.html)$"),
    "developers": (lambda k: "developers-reference" if k == "en" else "developers-reference-" + k,
                   r"^/usr/share/developers-reference/(?:{k}/)?[^/]+\.html$"),
    "maint": (lambda k: "maint-guide" if k == "en" else "maint-guide-" + k,
              r"^/usr/share/doc/maint-guide(?:-{k})?/html/[^/]+\.html$"),
    # The bookworm manual only: the bullseye one beside it is mostly the same text.
    "edu": (lambda k: "debian-edu-doc-" + k,
            r"^/usr/share/doc/debian-edu-doc-{k}/debian-edu-bookworm-manual\.html$"),
    "handbook": (lambda k: "debian-handbook", r"^/usr/share/doc/debian-handbook/html/{k}/[^/]+\.html$"),
    "install": (lambda k: "installation-guide-amd64",
                r"^/usr/share/doc/installation-guide-amd64/{k}/[^/]+\.html$"),
    "harden": (lambda k: "harden-doc", r"^/usr/share/doc/harden-doc/html/{k}/[^/]+\.html$"),
    "aptitude": (lambda k: "aptitude-doc-" + k, r"^/usr/share/doc/aptitude/html/{k}/[^/]+\.html$"),
    "history": (lambda k: "debian-history", r"^/usr/share/doc/debian-history/docs/[^/]+\.{k}\.html$"),
}


def podreczniki_debiana(**rodziny):
    """Debian's manuals in a language as one source: rodziny maps a family
    of PODRECZNIKI to the codes its files of the language are named by."""
    pliki = []
    for rodzina, kody in rodziny.items():
        pakiet, wzor = PODRECZNIKI[rodzina]
        for k in kody.split():
            pliki.append((pakiet(k), wzor.replace("{k}", re.escape(k))))
    return Opis("debian-manuals", "manuals", pliki, HTML)


def opisy(kod):
    """The sources of a language, as Debian bookworm has them."""
    return OPISY.get(kod, [])


OPISY = {
    "en": [fortunki_z("fortunes", pomin=("ascii-art",)), strony_man_z("manpages", "manpages-dev"),
           pomoc_libreoffice(("en-us", "en-US")), pomoc_gimp(("en", "en")), pomoc_gnome("C"),
           pomoc_doublecmd("en"),
           podreczniki_debiana(reference="en", faq="en", developers="en", maint="en", edu="en",
                               handbook="en-US", install="en", harden="en-US", aptitude="en",
                               history="en")],
    "pl": [fortunki_z("fortunes-pl"), strony_man_z("manpages-pl", "manpages-pl-dev"),
           pomoc_libreoffice(("pl", "pl")), pomoc_gnome("pl"), podreczniki_debiana(handbook="pl-PL")],
    "de": [fortunki_z("fortunes-de", pomin=("asciiart",)), strony_man_z("manpages-de", "manpages-de-dev"),
           pomoc_libreoffice(("de", "de")), pomoc_gimp(("de", "de")), pomoc_gnome("de"),
           podreczniki_debiana(reference="de", faq="de", developers="de", maint="de", edu="de",
                               handbook="de-DE", install="de", harden="de-DE", history="de")],
    # fortunes-cs has one file of Slovak cookies: Slovak's, not Czech's.
    "cs": [fortunki_z("fortunes-cs", pomin=("klasik-sk",)), strony_man_z("manpages-cs", "manpages-cs-dev"),
           pomoc_libreoffice(("cs", "cs")), pomoc_gimp(("cs", "cs")), pomoc_gnome("cs"),
           podreczniki_debiana(handbook="cs-CZ", install="cs", aptitude="cs")],
    "fr": [strony_man_z("manpages-fr", "manpages-fr-dev"), pomoc_libreoffice(("fr", "fr")),
           pomoc_gimp(("fr", "fr")), pomoc_gnome("fr"),
           podreczniki_debiana(reference="fr", faq="fr", developers="fr", maint="fr", edu="fr",
                               handbook="fr-FR", install="fr", harden="fr-FR", aptitude="fr",
                               history="fr")],
    "es": [fortunki_z("fortunes-es"), strony_man_z("manpages-es", "manpages-es-dev"),
           pomoc_libreoffice(("es", "es")), pomoc_gimp(("es", "es")), pomoc_gnome("es"),
           podreczniki_debiana(reference="es", maint="es", edu="es", handbook="es-ES", install="es",
                               harden="es-ES", aptitude="es", history="es")],
    "it": [fortunki_z("fortunes-it", pomin=("/banner",)), strony_man_z("manpages-it", "manpages-it-dev"),
           pomoc_libreoffice(("it", "it")), pomoc_gimp(("it", "it")), pomoc_gnome("it"),
           podreczniki_debiana(reference="it", faq="it", developers="it", maint="it", edu="it",
                               handbook="it-IT", install="it", harden="it-IT", aptitude="it",
                               history="it")],
    # Portuguese of Portugal and of Brazil together: the same letters.
    "pt": [fortunki_z("fortunes-br"),
           strony_man_z("manpages-pt", "manpages-pt-dev", "manpages-pt-br", "manpages-pt-br-dev"),
           pomoc_libreoffice(("pt", "pt"), ("pt-br", "pt-BR")), pomoc_gimp(("pt", "pt"), ("pt-br", "pt_BR")),
           pomoc_gnome("pt", "pt_BR"),
           podreczniki_debiana(reference="pt pt-br", faq="pt", edu="pt-pt pt-br", handbook="pt-BR",
                               install="pt", harden="pt-BR", history="pt")],
    "ru": [fortunki_z("fortunes-ru"), strony_man_z("manpages-ru", "manpages-ru-dev"),
           pomoc_libreoffice(("ru", "ru")), pomoc_gimp(("ru", "ru")), pomoc_gnome("ru"),
           pomoc_doublecmd("ru"),
           podreczniki_debiana(faq="ru", developers="ru", maint="ru", handbook="ru-RU", install="ru",
                               aptitude="ru", history="ru")],
    "uk": [strony_man_z("manpages-uk", "manpages-uk-dev"), pomoc_gimp(("uk", "uk")), pomoc_gnome("uk"),
           pomoc_doublecmd("uk")],
    "el": [strony_man_z("manpages-el"), pomoc_libreoffice(("el", "el")), pomoc_gimp(("el", "el")),
           pomoc_gnome("el"), podreczniki_debiana(handbook="el-GR", install="el")],
    "nl": [strony_man_z("manpages-nl", "manpages-nl-dev"), pomoc_libreoffice(("nl", "nl")),
           pomoc_gimp(("nl", "nl")), pomoc_gnome("nl"),
           podreczniki_debiana(faq="nl", edu="nl", handbook="nl-NL", install="nl", aptitude="nl"), samouczek_vima("nl")],
    "sv": [strony_man_z("manpages-sv"), pomoc_libreoffice(("sv", "sv")), pomoc_gimp(("sv", "sv")),
           pomoc_gnome("sv"), podreczniki_debiana(handbook="sv-SE", install="sv"), samouczek_vima("sv")],
    "da": [strony_man_z("manpages-da", "manpages-da-dev"), pomoc_libreoffice(("da", "da")),
           pomoc_gimp(("da", "da")), pomoc_gnome("da"),
           podreczniki_debiana(edu="da", handbook="da-DK", install="da"), samouczek_vima("da")],
    "nb": [strony_man_z("manpages-nb"), podreczniki_debiana(edu="nb-no", handbook="nb-NO"), samouczek_vima("nb")],
    "fi": [strony_man_z("manpages-fi"), pomoc_libreoffice(("fi", "fi")), pomoc_gimp(("fi", "fi")),
           pomoc_gnome("fi"), podreczniki_debiana(aptitude="fi")],
    "et": [pomoc_libreoffice(("et", "et"))],
    "hu": [strony_man_z("manpages-hu"), pomoc_libreoffice(("hu", "hu")), pomoc_gimp(("hu", "hu")),
           pomoc_gnome("hu"), samouczek_vima("hu")],
    "sk": [fortunki_z("fortunes-cs", wzor=r"^/usr/share/games/fortunes/cs/klasik-sk"), samouczek_vima("sk")],
    "sl": [pomoc_libreoffice(("sl", "sl")), pomoc_gimp(("sl", "sl")), pomoc_gnome("sl")],
    "hr": [pomoc_gimp(("hr", "hr")), pomoc_gnome("hr"), podreczniki_debiana(handbook="hr-HR"), samouczek_vima("hr")],
    "lt": [pomoc_gimp(("lt", "lt")), pomoc_gnome("lt"), podreczniki_debiana(history="lt")],
    "lv": [pomoc_gnome("lv"), samouczek_vima("lv")],
    "ro": [strony_man_z("manpages-ro"), pomoc_gimp(("ro", "ro")), pomoc_gnome("ro"),
           podreczniki_debiana(handbook="ro-RO", install="ro")],
    "tr": [strony_man_z("manpages-tr"), pomoc_libreoffice(("tr", "tr")), pomoc_gnome("tr"),
           podreczniki_debiana(handbook="tr-TR"), samouczek_vima("tr")],
    "ca": [pomoc_libreoffice(("ca", "ca")), pomoc_gimp(("ca", "ca")), pomoc_gnome("ca"),
           podreczniki_debiana(maint="ca", handbook="ca-ES", install="ca"), samouczek_vima("ca")],
    "gl": [pomoc_libreoffice(("gl", "gl")), pomoc_gnome("gl")],
    "eu": [pomoc_libreoffice(("eu", "eu"))],
    "id": [strony_man_z("manpages-id"), pomoc_libreoffice(("id", "id")), pomoc_gnome("id"),
           podreczniki_debiana(reference="id", handbook="id-ID", install="id")],
    "eo": [fortunki_z("fortunes-eo"), samouczek_vima("eo")],
    "ga": [fortunki_z("fortunes-ga")],
    "bg": [fortunki_z("fortunes-bg"), samouczek_vima("bg")],
    "sr": [strony_man_z("manpages-sr"), pomoc_gnome("sr")],
    "mk": [strony_man_z("manpages-mk")],
    "be": [],
}


# --- reading a source ----------------------------------------------------------

def pliki_zrodla(opis):
    """The files a source reads, in path order: each file once, however
    many links name it, without empty ones and a fortune file's index."""
    widziane, wynik = set(), []
    for pakiet, wzor in opis.pliki:
        for sciezka in pliki_pakietu(pakiet):
            if not re.search(wzor, sciezka) or any(p in sciezka for p in opis.pomin):
                continue
            if opis.czytnik == FORTUNKI and sciezka.endswith(".dat"):
                continue
            prawdziwa = os.path.realpath(sciezka)
            if prawdziwa in widziane or not os.path.isfile(prawdziwa) or os.path.getsize(prawdziwa) == 0:
                continue
            widziane.add(prawdziwa)
            wynik.append(prawdziwa)
    return sorted(wynik)


def _przeczytaj(zadanie):
    czytnik, sciezka, kod = zadanie
    return CZYTNIKI[czytnik](sciezka, kod)


_PULA = None


def przeczytaj_pliki(czytnik, sciezki, kod):
    """Each file's items, in the files' order, read by as many processes as
    there are processors (parsing HTML and running mandoc take the time)."""
    global _PULA
    zadania = [(czytnik, s, kod) for s in sciezki]
    if len(zadania) < 8:
        return [_przeczytaj(z) for z in zadania]
    if _PULA is None:
        _PULA = concurrent.futures.ProcessPoolExecutor(max_workers=os.cpu_count() or 1)
    return list(_PULA.map(_przeczytaj, zadania, chunksize=16))


def bez_powtorzen(elementy):
    """Each item once, where it first stands. A paragraph repeated on every
    page (a translators' note, a navigation line) would weigh as much as a
    whole page, and, split between the two halves, be held out and counted
    at once."""
    widziane, wynik = set(), []
    for e in elementy:
        if e not in widziane:
            widziane.add(e)
            wynik.append(e)
    return wynik


def podziel(elementy, limit=LIMIT):
    """The counted half (the even-numbered items) and the held-out half (the
    odd-numbered ones). When the counted half is over `limit` bytes of
    UTF-8, pairs of items (2k, 2k+1) are taken evenly across the whole list,
    a share of them that brings it to about `limit`, each pair whole so that
    both halves come from the same places."""
    liczone, wstrzymane = elementy[0::2], elementy[1::2]
    razem = sum(len(e.encode("utf-8")) for e in liczone)
    if razem <= limit:
        return liczone, wstrzymane
    udzial = limit / razem
    wybrane = [k for k in range(len(liczone)) if int((k + 1) * udzial) > int(k * udzial)]
    return [liczone[k] for k in wybrane], [wstrzymane[k] for k in wybrane if k < len(wstrzymane)]


LITERA = re.compile(r"[^\W\d_]")


def elementy_stron(strony, kod):
    """The items of a source's pages (each a list of items) that it counts
    and holds out, in order, and what went: an item without a letter (a
    rule of dashes, a lone number gives a letter model nothing), the pages
    and items not in the language, and the items seen before."""
    strony = [[e for e in s if LITERA.search(e)] for s in strony]
    elementy, strony_obce, elementy_obce = w_jezyku(strony, kod)
    jedne = bez_powtorzen(elementy)
    return jedne, {"strony_obce": strony_obce, "elementy_obce": elementy_obce,
                   "powtorzenia": len(elementy) - len(jedne)}


def zrodlo(opis, kod, limit=LIMIT):
    sciezki = pliki_zrodla(opis)
    elementy, statystyki = elementy_stron(przeczytaj_pliki(opis.czytnik, sciezki, kod), kod)
    liczone, wstrzymane = podziel(elementy, limit)
    nazwy = sorted({p for p, _ in opis.pliki})
    pakiety = [Pakiet(p, wersja_pakietu(p), licencja_pakietu(p)) for p in nazwy]
    licencja = "; ".join(dict.fromkeys(p.licencja for p in pakiety))
    statystyki.update(pliki=len(sciezki), elementy=len(elementy))
    return Zrodlo(opis.nazwa, kod, pakiety, opis.rodzaj, licencja, liczone, wstrzymane, statystyki)


def zrodla(kod, limit=LIMIT):
    """The sources of a language, read: a list of Zrodlo(nazwa, kod,
    pakiety, rodzaj, licencja, liczone, wstrzymane, statystyki), pakiety
    being Pakiet(nazwa, wersja, licencja). Raises BrakPakietu for a package
    that is not installed."""
    if kod not in JEZYKI:
        raise KeyError("no language %r; the languages: %s" % (kod, " ".join(JEZYKI)))
    return [zrodlo(o, kod, limit) for o in opisy(kod)]


def pakiety(kody=None):
    """The packages that the sources of the languages (all by default) are
    read from, and mandoc where it renders manual pages: sorted."""
    wynik = set()
    for kod in kody or JEZYKI:
        for o in opisy(kod):
            wynik.update(p for p, _ in o.pliki)
            if o.czytnik == MAN:
                wynik.add("mandoc")
    return sorted(wynik)


# --- command line --------------------------------------------------------------

def zapisz_element(element):
    """An item as one line: a backslash as \\\\, a line end as \\n, a
    carriage return as \\r."""
    return element.replace("\\", "\\\\").replace("\n", "\\n").replace("\r", "\\r")


def odczytaj_element(wiersz):
    """The item that zapisz_element wrote as `wiersz`."""
    return re.sub(r"\\(.)", lambda m: {"n": "\n", "r": "\r"}.get(m.group(1), m.group(1)), wiersz)


def mb(elementy):
    return sum(len(e.encode("utf-8")) for e in elementy) / 1e6


def opis_pakietow(z):
    return ", ".join("%s %s" % (p.nazwa, p.wersja) for p in z.pakiety)


def wypisz(kod, katalog):
    os.makedirs(katalog, exist_ok=True)
    wiersze = ["source\tkind\tpackages\tlicence\tcounted items\tcounted bytes\theld-out items\theld-out bytes"]
    for z in zrodla(kod):
        for polowa, elementy in (("liczone", z.liczone), ("wstrzymane", z.wstrzymane)):
            with open(os.path.join(katalog, "%s-%s.%s.txt" % (kod, z.nazwa, polowa)), "w",
                      encoding="utf-8", newline="\n") as f:
                f.writelines(zapisz_element(e) + "\n" for e in elementy)
        wiersze.append("\t".join([z.nazwa, z.rodzaj, opis_pakietow(z), z.licencja,
                                  str(len(z.liczone)), str(sum(len(e.encode()) for e in z.liczone)),
                                  str(len(z.wstrzymane)), str(sum(len(e.encode()) for e in z.wstrzymane))]))
    with open(os.path.join(katalog, kod + ".zrodla.tsv"), "w", encoding="utf-8") as f:
        f.write("\n".join(wiersze) + "\n")


def raport(kody):
    """Per language and source: the items and megabytes counted and held
    out, what was dropped, the licence; then the languages with less than
    1 MB counted in all."""
    malo = []
    for kod in kody:
        if kod in BEZ_TEKSTU:
            print("%s %s: none (%s)" % (kod, JEZYKI[kod].nazwa, BEZ_TEKSTU[kod]))
            malo.append(kod)
            continue
        razem = 0.0
        print("%s %s" % (kod, JEZYKI[kod].nazwa))
        for z in zrodla(kod):
            s = z.statystyki
            razem += mb(z.liczone)
            print("  %-16s %-15s %7d + %7d items, %5.2f + %5.2f MB  (%d files, dropped: %d pages"
                  " and %d items not in the language, %d repeated)  %s"
                  % (z.nazwa, z.rodzaj, len(z.liczone), len(z.wstrzymane), mb(z.liczone),
                     mb(z.wstrzymane), s["pliki"], s["strony_obce"], s["elementy_obce"],
                     s["powtorzenia"], z.licencja))
            print("  %16s %s" % ("", opis_pakietow(z)))
        print("  %-32s %5.2f MB counted" % ("in all", razem))
        if razem < 1:
            malo.append(kod)
        sys.stdout.flush()
    if malo:
        print("less than 1 MB counted: " + " ".join(malo))


def main():
    argumenty = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    czynnosc = argumenty.add_mutually_exclusive_group(required=True)
    czynnosc.add_argument("--pakiety", nargs="*", metavar="KOD",
                          help="print the packages the languages' sources need (all by default)")
    czynnosc.add_argument("--raport", nargs="*", metavar="KOD",
                          help="print what each source of the languages (all by default) gives")
    czynnosc.add_argument("--wypisz", nargs=2, metavar=("KOD", "DIR"),
                          help="write the language's items to DIR, a file per source and half")
    opcje = argumenty.parse_args()
    kody = opcje.pakiety if opcje.pakiety is not None else opcje.raport
    for kod in kody or (opcje.wypisz[:1] if opcje.wypisz else []):
        if kod not in JEZYKI:
            argumenty.error("no language %s; the languages: %s" % (kod, " ".join(JEZYKI)))
    try:
        if opcje.pakiety is not None:
            print(" ".join(pakiety(opcje.pakiety)))
        elif opcje.raport is not None:
            raport(opcje.raport or list(JEZYKI))
        else:
            wypisz(*opcje.wypisz)
    except BrakPakietu as e:
        sys.exit("tools/korpusy.py: package %s is not installed: apt-get install -y $(python3 "
                 "tools/korpusy.py --pakiety %s)" % (e, " ".join(kody or opcje.wypisz[:1])))


if __name__ == "__main__":
    main()
