"""A second, deliberately plain implementation of cezar's behaviour: column
scans instead of tables, one unit at a time (a byte, or a UTF-8 character
found by Python's own strict decoder), for comparing against the program on
random sessions. run(input_bytes, root) returns (stdout, status)."""

import errno
import os
import stat

MAKS = 99
WHITE = b" \t\n\v\f\r"
MENU = b"Wybierz opcje:\n1.Szyfruj.\n2.Odszyfruj.\n3.Kryptoanaliza.\n0.Wyjscie.\n"
I32_MIN, I32_MAX = -2**31, 2**31 - 1


class EndOfInput(Exception):
    pass


def language_names():
    """The table of the languages' names the program is built with: for the
    name a language's files begin with, its code, English and Polish name."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "language", "nazwy.tsv")
    names = {}
    with open(path, "rb") as f:
        for line in f.read().split(b"\n"):
            fields = line.split(b"\t")
            if line.startswith(b"#") or len(fields) != 5:
                continue
            names[fields[0]] = tuple(fields[1:4])
    return names


def parse_number(data, pos):
    """Whitespace, optional sign, digits. Returns (value or None, new pos),
    or raises EndOfInput when only whitespace is left."""
    while pos < len(data) and data[pos] in WHITE:
        pos += 1
    if pos >= len(data):
        raise EndOfInput
    neg = False
    if data[pos] in b"+-":
        neg = data[pos] == ord("-")
        pos += 1
    start = pos
    while pos < len(data) and 48 <= data[pos] <= 57:
        pos += 1
    if pos == start:
        return None, pos
    value = int(data[start:pos])
    if neg:
        value = -value
    if not I32_MIN <= value <= I32_MAX:
        return None, pos
    return value, pos


SAMPLE = 64 * 1024
BOM = b"\xef\xbb\xbf"


class Alphabet:
    def __init__(self):
        self.male = [0] * MAKS
        self.duze = [0] * MAKS
        self.punkty = [0] * MAKS
        self.ile = 0
        self.utf8 = False


def char_at(data, pos):
    """The well-formed UTF-8 character at pos as (code point, length), or None."""
    for length in range(1, 5):
        try:
            c = data[pos:pos + length].decode("utf-8")
        except UnicodeDecodeError:
            continue
        if len(c) == 1 and pos + length <= len(data):
            return ord(c), length
    return None


def is_utf8(data):
    if data.startswith(BOM):
        return True
    sample = data[:SAMPLE]
    if not any(b >= 128 for b in sample):
        return False
    try:
        sample.decode("utf-8")
        return True
    except UnicodeDecodeError as e:
        # A character cut by the end of the sample, where the file goes on.
        return len(data) > SAMPLE and e.reason == "unexpected end of data"


def units(jezyk, text):
    """(value, bytes) per unit; value None for a byte that begins no character."""
    out = []
    pos = 0
    while pos < len(text):
        found = char_at(text, pos) if jezyk.utf8 else (text[pos], 1)
        if found is None:
            out.append((None, text[pos:pos + 1]))
            pos += 1
        else:
            out.append((found[0], text[pos:pos + found[1]]))
            pos += found[1]
    return out


def form_bytes(jezyk, value):
    return chr(value).encode("utf-8") if jezyk.utf8 else bytes([value])


def visible(raw):
    """A name or a form as messages show it: control characters and bytes that
    begin no UTF-8 character escaped."""
    out = []
    pos = 0
    while pos < len(raw):
        found = char_at(raw, pos)
        if found is not None and not (found[0] < 0x20 or 0x7F <= found[0] < 0xA0):
            out.append(raw[pos:pos + found[1]])
            pos += found[1]
            continue
        length = 1 if found is None else found[1]
        if found is not None and length == 1 and raw[pos] in b"\t\n\r":
            out.append({9: b"\\t", 10: b"\\n", 13: b"\\r"}[raw[pos]])
        else:
            out.extend(b"\\x%02X" % b for b in raw[pos:pos + length])
        pos += length
    return b"".join(out)


def not_a_letter(form, utf8):
    """ASCII other than Latin letters; in UTF-8 also the C1 controls."""
    if form < 0x80:
        return not (65 <= form <= 90 or 97 <= form <= 122)
    return utf8 and form < 0xA0


_LOWERED = None


def uppercase_for(code):
    """The uppercase to give a lowercase letter: its own one-character
    uppercase, else the one character whose lowercase it is (ẞ for ß)."""
    global _LOWERED
    upper = chr(code).upper()
    if len(upper) == 1 and upper != chr(code):
        return ord(upper)
    if _LOWERED is None:
        _LOWERED = {}
        for c in range(0x110000):
            low = chr(c).lower()
            if len(low) == 1 and ord(low) != c:
                _LOWERED.setdefault(ord(low), []).append(c)
    found = _LOWERED.get(code, [])
    return found[0] if len(found) == 1 else code


WEIGHT_BAND = (9000, 11000)
STOPPED = b"; reszta pliku pominieta"


def load(jezyk, path):
    """Loads the file into jezyk. Returns (refusal, warnings): the refusal is
    None for a file that can be used, else its words as the program writes
    them after "cezar: PATH: "; the warnings are the same for a used file."""
    jezyk.ile = 0
    jezyk.utf8 = False
    try:
        mode = os.stat(path).st_mode
        if stat.S_ISDIR(mode):
            return os.strerror(errno.EISDIR).encode(), []
        if not stat.S_ISREG(mode):
            return b"nie jest zwyklym plikiem (to potok, gniazdo albo urzadzenie)", []
        with open(path, "rb") as f:
            data = f.read()
    except OSError as e:
        return os.strerror(e.errno).encode(), []
    utf8 = is_utf8(data)
    pos = 3 if data.startswith(BOM) else 0
    i = 0
    warnings = []
    lines = []  # per letter: (line of lowercase, line of uppercase or None)

    def line(at):
        return data.count(b"\n", 0, at) + 1

    def skip(pos):
        while pos < len(data) and data[pos] in WHITE:
            pos += 1
        return pos

    def letter(pos):
        """(value or None, "ok" / "end" / "bad", position after)."""
        pos = skip(pos)
        if pos >= len(data):
            return None, "end", pos
        if not utf8:
            return data[pos], "ok", pos + 1
        found = char_at(data, pos)
        if found is None:
            return None, "bad", pos
        return found[0], "ok", pos + found[1]

    complete = True
    while i < MAKS:
        start = skip(pos)
        m, how, pos = letter(pos)
        if how != "ok":
            if how == "bad":
                warnings.append(b"wiersz %d: mala litera nie jest znakiem UTF-8" % line(pos) + STOPPED)
            complete = how == "end"
            break
        jezyk.male[i] = m
        jezyk.duze[i] = 0
        jezyk.punkty[i] = 0
        upper_at = skip(pos)
        d, how, pos = letter(pos)
        i += 1
        if how != "ok":
            lines.append((line(start), None))
            warnings.append(b"wiersz %d: niepelny wpis, bez wielkiej litery i wagi" % line(start) if how == "end"
                            else b"wiersz %d: wielka litera nie jest znakiem UTF-8" % line(pos) + STOPPED)
            complete = False
            break
        jezyk.duze[i - 1] = d
        lines.append((line(start), line(upper_at)))
        weight_at = skip(pos)
        try:
            w, pos = parse_number(data, pos)
        except EndOfInput:
            warnings.append(b"wiersz %d: niepelny wpis, bez wagi" % line(start))
            complete = False
            break
        if w is None:
            warnings.append(b"wiersz %d: waga nie jest liczba calkowita 32-bitowa" % line(weight_at) + STOPPED)
            complete = False
            break
        jezyk.punkty[i - 1] = w
    if i == MAKS and complete and skip(pos) < len(data):
        warnings.append(b"wiersz %d: wiecej niz 99 liter" % line(skip(pos)) + STOPPED)
    jezyk.ile = i
    jezyk.utf8 = utf8

    if i == 0:
        return b"nie ma w nim zadnej litery", []
    if i == 1:
        return b"ma tylko jedna litere: zadne przesuniecie nie zmieniloby tekstu", []
    # Each form's first place; a letter's own two forms may be equal.
    first = {}
    for j in range(i):
        low_line, up_line = lines[j]
        own = [(jezyk.male[j], low_line, True), (jezyk.duze[j], up_line or low_line, False)]
        for form, at, _ in own:
            if form in first:
                was_line, was_lower = first[form]
                return (b"wiersz %d: '%s' stoi juz w wierszu %d jako %s litera; "
                        b"takiego szyfru nie da sie odwrocic"
                        % (at, visible(form_bytes(jezyk, form)), was_line,
                           b"mala" if was_lower else b"wielka")), []
        for form, at, lower in own:
            first.setdefault(form, (at, lower))

    # Letters of one form and of two in one ring: two forms would shift to one.
    # The missing uppercase of a broken last entry is the form 0.
    two = [j for j in range(i) if jezyk.male[j] != jezyk.duze[j]]
    one = [j for j in range(i) if j not in two]
    if two and one:
        single = len(one) <= len(two)
        j, other = (one[0], two[0]) if single else (two[0], one[0])
        form = visible(form_bytes(jezyk, jezyk.male[j]))
        text = (b"wiersz %d: '%s' ma %s, a '%s' z wiersza %d %s: szyfr zamienialby dwie formy w jedna "
                b"i nie dalby sie odwrocic"
                % (lines[j][0], form, b"jedna forme" if single else b"dwie formy",
                   visible(form_bytes(jezyk, jezyk.male[other])), lines[other][0], b"dwie" if single else b"jedna"))
        upper = uppercase_for(jezyk.male[j]) if utf8 else jezyk.male[j]
        if not single:
            text += b"; daj jej jedna forme, jak pozostalym literom"
        elif upper != jezyk.male[j]:
            text += b"; daj jej wielka forme '%s' albo kazdej literze jedna forme" % visible(form_bytes(jezyk, upper))
        else:
            text += (b"; daj kazdej literze jedna forme (mala i wielka te sama): wielkie litery tekstu zostana "
                     b"wtedy jak byly")
        return text, []

    odd = [j for j in range(i) if not_a_letter(jezyk.male[j], utf8) or
           (lines[j][1] is not None and not_a_letter(jezyk.duze[j], utf8))]
    # A ring without case (ROT47's) holds punctuation on purpose.
    cased = jezyk.male[0] != jezyk.duze[0]
    if odd and cased:
        j = odd[0]
        low = not_a_letter(jezyk.male[j], utf8)
        form = jezyk.male[j] if low else jezyk.duze[j]
        text = b"wiersz %d: '%s' to cyfra, znak interpunkcyjny albo sterujacy, nie litera" % (
            lines[j][0] if low else lines[j][1], visible(form_bytes(jezyk, form)))
        if len(odd) > 1:
            text += b"; takich liter: %d" % len(odd)
        warnings.insert(0, text)
    total = sum(jezyk.punkty[:i])
    if not WEIGHT_BAND[0] <= total <= WEIGHT_BAND[1]:
        warnings.append(b"wagi sumuja sie do %d, a nie do okolo 10000" % total)
    return None, [b"ostrzezenie: " + w for w in warnings]


def encrypt(jezyk, text, key):
    n = jezyk.ile
    if n == 0:
        return text
    k = key % n
    out = []
    for b, raw in units(jezyk, text):
        image = raw
        j = next((j for j in range(n) if b is not None and jezyk.male[j] == b), None)
        if j is not None:
            image = form_bytes(jezyk, jezyk.male[(k + j) % n])
        else:
            for j in range(n):
                if b is not None and jezyk.duze[j] == b:
                    image = form_bytes(jezyk, jezyk.duze[(k + j) % n])
        out.append(image)
    return b"".join(out)


def decrypt(jezyk, text, key):
    n = jezyk.ile
    if n == 0:
        return text
    k = key % n
    out = []
    for b, raw in units(jezyk, text):
        image = raw
        for col in (jezyk.male, jezyk.duze):
            j = next((j for j in range(n) if b is not None and col[j] == b), None)
            if j is not None:
                image = form_bytes(jezyk, col[(j + n - k) % n])
                break
        out.append(image)
    return b"".join(out)


def has_letter(jezyk, text):
    """Whether the text has a letter of the alphabet: else kryptoanaliza has
    nothing to break."""
    forms = set(jezyk.male[:jezyk.ile]) | set(jezyk.duze[:jezyk.ile])
    return any(value in forms for value, _ in units(jezyk, text))


def find_key(jezyk, text, out):
    out += b"\nKLUCZ\tZGODNOSC\n"
    n = jezyk.ile
    best_d, best_k = 20000, 0
    for k in range(n):
        plain = units(jezyk, decrypt(jezyk, text, k))
        prof = [0] * n
        for i in range(n):
            for b, _ in plain:
                if b is not None and (b == jezyk.male[i] or b == jezyk.duze[i]):
                    prof[i] += 1
        total = sum(prof)
        if total:
            prof = [c * 10000 // total for c in prof]
        d = sum(abs(jezyk.punkty[i] - prof[i]) for i in range(n))
        if d < best_d:
            best_d, best_k = d, k
        pct = 100 - d // 200
        out += b"%d\t%d%%\n" % (k, pct)
    return best_k


def run(data, root):
    out = bytearray()
    pos = 0
    jezyk = Alphabet()

    def readline():
        nonlocal pos
        if pos >= len(data):
            raise EndOfInput
        lf = data.find(b"\n", pos)
        if lf < 0:
            line, pos = data[pos:], len(data)
            return line
        line = data[pos:lf]
        pos = lf + 1
        if line.endswith(b"\r"):
            line = line[:-1]
        return line

    def readnumber():
        nonlocal pos
        value, pos = parse_number(data, pos)
        lf = data.find(b"\n", pos)
        pos = len(data) if lf < 0 else lf + 1
        return value

    def ask_language(prompt):
        while True:
            out.extend(prompt)
            name = readline()
            if b"/" not in name and b"\0" not in name:
                path = os.path.join(os.fsencode(root), b"dane/" + name + b".txt")
                # A file that is refused is no language to the menu.
                if os.path.exists(path) and load(jezyk, path)[0] is None:
                    return path
            out.extend(b"\nDANE NA TEMAT PODANEGO JEZYKA NIE ISTNIEJA!\n")

    def ask_key():
        while True:
            out.extend(b"\nPODAJ KLUCZ: ")
            key = readnumber()
            if key is not None:
                return key

    try:
        while True:
            out.extend(MENU)
            choice = readnumber()
            if choice is None:
                continue
            if choice == 0:
                break
            if choice in (1, 2):
                out.extend(b"\nPODAJ TEKST: ")
                text = readline()
                path = ask_language(b"\nPODAJ JEZYK W JAKIM ZAPISALES TEKST: " if choice == 1
                                    else b"\nPODAJ JEZYK W JAKIM JEST ZAPISANY TEKST: ")
                key = ask_key()
                if choice == 1:
                    out.extend(b"\nZASZYFROWANY TEKST BRZMI: " + encrypt(jezyk, text, key) + b"\n\n")
                else:
                    out.extend(b"\nODSZYFROWANY TEKS BRZMI: " + decrypt(jezyk, text, key) + b"\n\n")
            elif choice == 3:
                out.extend(b"\nPODAJ TEKST: ")
                text = readline()
                path = ask_language(b"\nPODAJ JEZYK W JAKIM JEST ZAPISANY TEKST: ")
                key = find_key(jezyk, text, out)
                out.extend(b"\nTEKST ODSZYFROWANY PRAWDOPODOBNIE BRZMI: " + decrypt(jezyk, text, key) + b"\n")
                out.extend(b"\nUZYTY KLUCZ: %d.\n\n" % key)
    except EndOfInput:
        pass
    return bytes(out), 0
