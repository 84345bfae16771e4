// The benchmarks' entry point: Google Benchmark's own, except that a benchmark that failed (one
// that drew nothing, say) fails the run, so a short run in the test suite catches it.
#include <benchmark/benchmark.h>

#include <vector>

namespace {

class FailureNoting : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) isAnyFailed = isAnyFailed || run.error_occurred;
        ConsoleReporter::ReportRuns(runs);
    }
    bool isAnyFailed = false;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    FailureNoting reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.isAnyFailed ? 1 : 0;
}
