#include <QApplication>
#include <benchmark/benchmark.h>

// The main of a benchmark that needs widgets: a QApplication, then Google Benchmark.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
