// A Windows program that opens a file as any other may, sharing reading,
// writing and deleting with whoever holds it, and says how many bytes it
// read: what the spool of cezar.exe must refuse (tests/schowek_wine_test.py).
#include <windows.h>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    const HANDLE plik = CreateFileA(argv[1], GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (plik == INVALID_HANDLE_VALUE) {
        std::printf("refused: %lu\n", static_cast<unsigned long>(GetLastError()));
        return 1;
    }
    char bufor[65536];
    DWORD n = 0;
    unsigned long long razem = 0;
    while (ReadFile(plik, bufor, sizeof bufor, &n, nullptr) && n > 0)
        razem += n;
    CloseHandle(plik);
    std::printf("read %llu bytes\n", razem);
    return 0;
}
