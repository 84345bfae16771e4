// The benchmarks' entry point: Google Benchmark's own, except that a benchmark that failed (one
// that drew nothing, say) fails the run, so a short run in the test suite catches it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Google Benchmark before 1.8 marks a failed run with `error_occurred`; from 1.8 on it is a run
// skipped with an error (`skipped`). The member the installed version has picks the overload.
template <typename Run>
auto isFailed(const Run& run, int) -> decltype(static_cast<bool>(run.error_occurred)) {
    return run.error_occurred;
}
template <typename Run>
bool isFailed(const Run& run, long) {
    return run.skipped == decltype(run.skipped)::SkippedWithError;
}

// Reports as the format asked for (--benchmark_format: console or json) does, and notes any
// failed run.
class FailureNoting : public benchmark::BenchmarkReporter {
public:
    explicit FailureNoting(std::unique_ptr<benchmark::BenchmarkReporter> shown)
        : shown_(std::move(shown)) {}
    bool ReportContext(const Context& context) override {
        shown_->SetOutputStream(&GetOutputStream());
        shown_->SetErrorStream(&GetErrorStream());
        return shown_->ReportContext(context);
    }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) isAnyFailed = isAnyFailed || isFailed(run, 0);
        shown_->ReportRuns(runs);
    }
    void Finalize() override { shown_->Finalize(); }
    bool isAnyFailed = false;

private:
    std::unique_ptr<benchmark::BenchmarkReporter> shown_;
};

std::unique_ptr<benchmark::BenchmarkReporter> reporterFor(int argc, char** argv) {
    const std::string option = "--benchmark_format=";
    std::string format = "console";
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind(option, 0) == 0) format = argument.substr(option.size());
    }
    if (format == "json") return std::make_unique<benchmark::JSONReporter>();
    return std::make_unique<benchmark::ConsoleReporter>();
}

}  // namespace

int main(int argc, char** argv) {
    // Before Initialize, which takes the library's own options out of the arguments.
    FailureNoting reporter(reporterFor(argc, argv));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.isAnyFailed ? 1 : 0;
}
