// Where the running program's file is: /proc/self/exe on Linux, the module's
// file name on Windows.
#include "console/io/program.h"

#include "console/io/system.h"

#include <filesystem>

std::string katalogprogramu()
{
    const std::string program = sciezkaprogramu();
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
