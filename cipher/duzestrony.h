// A hint that a large buffer about to be written from its start be backed by
// huge pages: its first touch then faults once per 2 MiB, not once per 4 KiB.
#pragma once

#include <cstddef>
#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#endif

inline void radzduzestrony(const void *poczatek, std::size_t dlugosc)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t STRONA = std::uintptr_t{1} << 21;
    if (dlugosc < 2 * STRONA)
        return;
    // Only the whole huge pages within it: the hint covers whole pages, and
    // a page beyond the buffer may hold other data.
    const auto od = (reinterpret_cast<std::uintptr_t>(poczatek) + STRONA - 1) & ~(STRONA - 1);
    const auto do_ = (reinterpret_cast<std::uintptr_t>(poczatek) + dlugosc) & ~(STRONA - 1);
    if (od < do_)
        madvise(reinterpret_cast<void *>(od), do_ - od, MADV_HUGEPAGE);
#else
    (void)poczatek;
    (void)dlugosc;
#endif
}
