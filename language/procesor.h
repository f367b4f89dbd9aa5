// What the processor can run beyond the build's own instruction set, for
// the loops whose vector paths are chosen at run time (cipher/petle.cpp,
// cryptanalysis/sprawdzanie.cpp): asked of the CPU itself, in one place.
#pragma once

// avx512: AVX2 with the AVX-512 parts of byte look-ups and compaction (F, BW, VL,
// VBMI, VBMI2) together.
enum class zestawinstrukcji { ssse3, avx2, avx512 };

// Whether the CPU (and the system, which must save the registers) runs the
// set; false where the build cannot ask (not x86-64, or another compiler).
bool procesorma(zestawinstrukcji zestaw);
