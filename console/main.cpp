// cezar: encrypts, decrypts and breaks shift ciphers, from a Polish menu or,
// given arguments, as a filter on the command line.
#include "console/commands/polecenia.h"
#include "console/io/komunikat.h"
#include "console/io/system.h"
#include "console/io/tlumaczenie.h"
#include "console/commands/zadania.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {

// Memory runs out: one message and status 1 instead of an abort, wherever it
// happens. What was written before goes out first, so that standard output
// holds the result up to the failure, as after a failed read. _Exit, not
// exit: destructors and exit handlers run from inside a failed allocation
// could allocate again.
[[noreturn]] void brakpamieci()
{
    std::fflush(stdout);
    // gettext takes memory with malloc, not new, and gives back the text
    // itself when there is none.
    zglos(_("brak pamieci"));
    std::_Exit(1);
}

} // namespace

int main(int argc, char **argv)
{
    std::set_new_handler(brakpamieci);
    ustawtlumaczenie();
    ustawstrumienie();
    const std::vector<std::string> argumenty(argv + (argc > 0 ? 1 : 0), argv + argc);
    polecenie p;
    std::string pytanie;
    const std::string blad = rozpoznajpolecenie(argumenty, p, &pytanie);
    if (!blad.empty()) {
        zglos(blad);
        // A person is offered what was likely meant; a script in the C
        // locale gets the two lines it always got.
        if (!pytanie.empty() && jezykkomunikatow() != jezykinterfejsu::C)
            zglos(pytanie);
        zglos(_("zob. cezar --help"));
        return 2;
    }
    stanwyjscia wyjscie;
    niepowodzenie przerwanie;
    const int status = wykonajpolecenie(p, wyjscie, przerwanie);
    if (!przerwanie.komunikat.empty()) {
        // What was written before goes out first: standard output holds
        // the result up to the failure.
        std::fflush(stdout);
        zglos(przerwanie.komunikat);
    }
    zakonczwyjscie(wyjscie);
    // kryptoanaliza's key and every message go to standard error: a job
    // whose words were lost there did not do what it says. The menu's hints
    // are help beside its output, not part of it.
    if (status == 0 && p.rodzaj != rodzajpolecenia::MENU && std::ferror(stderr))
        return 1;
    return status;
}
