// The console's calls of the system, where Windows names them or does them
// otherwise: descriptors read and written (each call asked again while a
// signal cuts it short), terminals, the temporary file, the program's path,
// and the Windows console's text. Elsewhere in console/ no #ifdef is needed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <cerrno>

// The call (a read or a write) asked again while a signal cuts it short
// before it has done anything: what it returns then.
template <typename Wywolanie>
long bezprzerwy(Wywolanie wywolaj)
{
    for (;;) {
        const long wynik = static_cast<long>(wywolaj());
        if (wynik >= 0 || errno != EINTR)
            return wynik;
    }
}

// Standard input, when piped, and the outputs carry their bytes as they are
// (Windows: no CR LF translation, no end of input at ^Z); elsewhere nothing.
void ustawstrumienie();

// A pipe's buffer made as large as any user may make one (Linux's default
// limit, 1 MiB): a long stream then crosses it in a sixteenth of the turns
// between the two programs, which cost more than the copies. Asked only of
// a pipe that a stream has filled, since the system counts every user's
// pipe buffers against a limit, past which that user's new pipes get a
// page or two. A larger one is left so; a refusal, or a descriptor that is
// no pipe, leaves it as it was. Elsewhere nothing.
void powiekszpotok(int plik);

// What a pipe holds unless it was made larger (Linux's, and more than
// Windows' default): a read or a write of this much fills one.
constexpr std::size_t PELNYPOTOK = std::size_t{1} << 16;

// After a read or a write of `ile` bytes through the descriptor: the first
// that fills a pipe shows a stream, and its pipe (if it is one) is made
// larger, `powiekszony` then set so that it is asked once.
inline void powiekszpelny(int plik, std::size_t ile, bool &powiekszony)
{
    if (ile >= PELNYPOTOK && !powiekszony) {
        powiekszpotok(plik);
        powiekszony = true;
    }
}

// read(2) and write(2): the count (0 at the end of a read), or -1 with
// errno set.
long czytajdeskryptor(int plik, char *dane, std::size_t n);
long zapiszdeskryptor(int plik, const char *dane, std::size_t n);

// lseek(2) with 64-bit offsets: the new offset, or -1 with errno set.
std::int64_t ustawpozycje(int plik, std::int64_t od, int skad);

void zamknijdeskryptor(int plik);

bool jestterminalem(int plik);

// Whether reading the descriptor now would wait for data: a pipe or a
// terminal with nothing ready. Where that cannot be told (Windows), true.
bool odczytzaczeka(int plik);

// The columns of the terminal on the descriptor; 0 when it is none or does
// not say (a Windows console wraps instead).
std::size_t szerokoscterminala(int plik);

// The locale's character encoding as the system names it: the
// environment's LC_CTYPE on POSIX, whatever the program set for itself; on
// Windows the console's code page ("utf8", "cp1250"), or the system's ANSI
// one for a program without a console.
std::string kodowaniesystemu();

// Whether a file of a folder may be called `nazwa` and stay one: no
// separator, no NUL, and on Windows no device (CON, COM1...) either.
bool nazwapliku(const std::string &nazwa);

// The processors this process may run on (taskset's set, where the system
// has one), else that the machine has; at least 1.
unsigned ileprocesorow();

// The size of the open file as its entry says, 64-bit everywhere; false
// when it cannot be had.
bool rozmiarpliku(int plik, std::uint64_t &rozmiar);

// The system's reason that opening the path failed with errno `blad`:
// Windows opens no folder and says only EACCES, which is told apart here.
int powodotwarcia(const std::string &sciezka, int blad);

// The program's file, its folders separated by "/"; empty when the system
// does not say.
std::string sciezkaprogramu();

// The folder for temporary files: TMPDIR, else /tmp; on Windows the one
// the system gives. zTMPDIR says whether the environment chose it.
std::string katalogtymczasowy();
bool katalogztmpdir();

// A file in the folder that no other program can open, gone from the disk
// when it closes or when the program ends, however it ends; never one of
// the standard streams' numbers. -1 with `blad` the errno value when none
// can be made.
int otworztymczasowy(const std::string &katalog, int &blad);

// A Windows console, read and shown as UTF-8 text through its wide-character
// calls, whatever its code page; pipes and files keep their bytes as they
// are. Elsewhere no descriptor is one, and these are never called.

// What was typed at the console, as UTF-8 not yet handed over. A CR or a
// high surrogate at the end of a read waits for the LF or the low surrogate
// of the next one.
struct wpisanewkonsoli {
    std::string gotowe;
    std::size_t poz = 0;
    std::wstring zalegle;
    bool poczatekwiersza = true;
    bool koniec = false;
};

// True when the descriptor (0, 1 or 2) is a Windows console.
bool jestkonsola(int deskryptor);

// Reads what was typed at the console of the descriptor as UTF-8, at most n
// bytes, lines ending in LF: the count, 0 once the input has ended (a line
// that begins with ^Z, as the console's text mode had it), or -1 with errno
// set when reading fails.
long czytajkonsole(wpisanewkonsoli &w, int deskryptor, char *blok, std::size_t n);

// Shows UTF-8 text on the console of the descriptor (1 or 2). A character
// cut at the end waits in `urwany` for the rest of it; a byte that is no
// UTF-8 is shown as the console's code page reads it. False when the console
// refuses it.
bool piszkonsole(int deskryptor, std::string_view tekst, std::string &urwany);

// Shows a character left cut at the end as its bytes.
void dokonczkonsole(int deskryptor, std::string &urwany);
