// The loops' vector paths in AVX2 registers, 32 bytes a step: UTF-8 and a
// single-byte alphabet's table. This file alone is compiled with -mavx2, and
// nothing in it runs before petle.cpp has asked the CPU for AVX2: it holds no
// object that needs a constructor.
#include "cipher/wektor_ymm.h"
#include "cipher/wektorbajtow_jadro.h"
#include "cipher/wektorutf8_jadro.h"

std::size_t przelozutf8avx2(const tabliceutf8wektor &t, const unsigned char *p, std::size_t &i,
                            std::size_t n, char *do_, std::size_t &poz)
{
    return przelozwektorem<avx2>(t, p, i, n, do_, poz);
}

std::size_t przelozbajtyavx2(const tablicebajtowwektor &t, const unsigned char *z, unsigned char *do_,
                             std::size_t n)
{
    return przelozbajtywektorem<avx2>(t, z, do_, n);
}
