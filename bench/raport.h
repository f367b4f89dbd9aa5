// The main of the benchmark programs: results go to standard error, as
// standard output belongs to whatever the measured code prints.
#pragma once

#include <benchmark/benchmark.h>

#include <iostream>

inline int uruchomzraportem(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::ConsoleReporter raport(benchmark::ConsoleReporter::OO_Tabular);
    raport.SetOutputStream(&std::cerr);
    raport.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&raport);
    benchmark::Shutdown();
    return 0;
}
