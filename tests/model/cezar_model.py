"""A second, deliberately plain implementation of cezar's behaviour: column
scans instead of tables, one unit at a time (a byte, or a UTF-8 character
found by Python's own strict decoder), for comparing against the program on
random sessions. run(input_bytes, root) returns (stdout, status)."""

import os

MAKS = 99
WHITE = b" \t\n\v\f\r"
MENU = b"Wybierz opcje:\n1.Szyfruj.\n2.Odszyfruj.\n3.Kryptoanaliza.\n0.Wyjscie.\n"
I32_MIN, I32_MAX = -2**31, 2**31 - 1


class EndOfInput(Exception):
    pass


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


def load(jezyk, path):
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError:
        data = b""
    utf8 = is_utf8(data)
    pos = 3 if data.startswith(BOM) else 0
    i = 0

    def letter(pos):
        while pos < len(data) and data[pos] in WHITE:
            pos += 1
        if pos >= len(data):
            return None, pos
        if not utf8:
            return data[pos], pos + 1
        found = char_at(data, pos)
        if found is None:
            return None, pos
        return found[0], pos + found[1]

    while i < MAKS:
        m, pos = letter(pos)
        if m is None:
            break
        jezyk.male[i] = m
        jezyk.duze[i] = 0
        jezyk.punkty[i] = 0
        d, pos = letter(pos)
        ok = d is not None
        if ok:
            jezyk.duze[i] = d
            try:
                w, pos = parse_number(data, pos)
            except EndOfInput:
                w = None
            ok = w is not None
            if ok:
                jezyk.punkty[i] = w
        i += 1
        if not ok:
            break
    jezyk.ile = i
    jezyk.utf8 = utf8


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
                if os.path.exists(path):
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
                load(jezyk, path)
                if choice == 1:
                    out.extend(b"\nZASZYFROWANY TEKST BRZMI: " + encrypt(jezyk, text, key) + b"\n\n")
                else:
                    out.extend(b"\nODSZYFROWANY TEKS BRZMI: " + decrypt(jezyk, text, key) + b"\n\n")
            elif choice == 3:
                out.extend(b"\nPODAJ TEKST: ")
                text = readline()
                path = ask_language(b"\nPODAJ JEZYK W JAKIM JEST ZAPISANY TEKST: ")
                load(jezyk, path)
                key = find_key(jezyk, text, out)
                out.extend(b"\nTEKST ODSZYFROWANY PRAWDOPODOBNIE BRZMI: " + decrypt(jezyk, text, key) + b"\n")
                out.extend(b"\nUZYTY KLUCZ: %d.\n\n" % key)
    except EndOfInput:
        pass
    return bytes(out), 0
