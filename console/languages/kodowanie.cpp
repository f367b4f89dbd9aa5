// The locale's character encoding: the environment's on POSIX, the console's
// code page on Windows.
#include "console/languages/kodowanie.h"

#include <clocale>

#ifdef _WIN32
#include <windows.h>
#else
#include <langinfo.h>
#endif

std::string kodowanielokalu()
{
    std::string nazwa;
#ifdef _WIN32
    // The console's code page, or the system's for a program without one:
    // the system's ANSI code page, not GetACP's, which cezar.exe's manifest
    // makes UTF-8 for the program itself.
    UINT strona = GetConsoleOutputCP();
    DWORD systemowa = 0;
    if (strona == 0)
        strona = GetLocaleInfoW(LOCALE_SYSTEM_DEFAULT, LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                                reinterpret_cast<LPWSTR>(&systemowa), sizeof systemowa / sizeof(WCHAR)) != 0
                     ? systemowa
                     : GetACP();
    nazwa = strona == CP_UTF8 ? "utf8" : "cp" + std::to_string(strona);
#else
    // The environment's, whatever the program set for itself.
    const std::string dotad = std::setlocale(LC_CTYPE, nullptr);
    if (std::setlocale(LC_CTYPE, "") != nullptr) {
        const char *kodowanie = nl_langinfo(CODESET);
        nazwa = kodowanie != nullptr ? kodowanie : "";
    }
    std::setlocale(LC_CTYPE, dotad.c_str());
#endif
    std::string wynik;
    for (char znak : nazwa)
        if (znak != '-' && znak != '_')
            wynik += znak >= 'A' && znak <= 'Z' ? static_cast<char>(znak - 'A' + 'a') : znak;
    return wynik;
}
