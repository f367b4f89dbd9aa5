// The CPU asked what it runs, by the compiler's own builtins.
#include "language/procesor.h"

// Answers from the CPU's own feature bits; on other builds the answer is a constant false.
bool procesorma(zestawinstrukcji zestaw)
{
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__EMSCRIPTEN__)
    // Must precede the queries: a call from a static initializer may run before the runtime has
    // filled their data.
    __builtin_cpu_init();
    switch (zestaw) {
    case zestawinstrukcji::ssse3:
        return __builtin_cpu_supports("ssse3");
    case zestawinstrukcji::avx2:
        return __builtin_cpu_supports("avx2");
    case zestawinstrukcji::avx512:
        // One missing part refuses the whole set.
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("avx512f") &&
               __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl") &&
               __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512vbmi2");
    }
    return false;
#else
    static_cast<void>(zestaw);
    return false;
#endif
}
