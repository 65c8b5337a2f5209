#include <benchmark/benchmark.h>

#include <cstring>
#include <iostream>

#include "DevelopedSave.h"

// The benchmarks, or with --write-developed-save DIR the save they play on,
// written into DIR for anyone to open (ondara --data-dir DIR).
int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--write-developed-save") == 0) {
        Bench::WriteDevelopedSave(argv[2]);
        std::cout << "Developed save written to " << argv[2] << std::endl;
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
