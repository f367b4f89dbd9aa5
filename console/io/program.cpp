// Where the running program's file is: /proc/self/exe on Linux, the module's
// file name on Windows.
#include "console/io/program.h"

#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

std::string katalogprogramu()
{
#ifdef _WIN32
    char bufor[MAX_PATH + 1];
    const DWORD dlugosc = GetModuleFileNameA(nullptr, bufor, sizeof bufor);
    if (dlugosc == 0 || dlugosc >= sizeof bufor)
        return {};
    std::string program(bufor, dlugosc);
    for (char &znak : program)
        if (znak == '\\')
            znak = '/';
#else
    std::error_code blad;
    const std::string program = std::filesystem::read_symlink("/proc/self/exe", blad).string();
    if (blad)
        return {};
#endif
    const std::size_t ukosnik = program.rfind('/');
    if (ukosnik == std::string::npos)
        return {};
    return program.substr(0, ukosnik + 1);
}

std::string katalogobokprogramu(const std::string &wzgledny)
{
    const std::string program = katalogprogramu();
    if (program.empty())
        return {};
    return std::filesystem::path(program + wzgledny + "/").lexically_normal().generic_string();
}
