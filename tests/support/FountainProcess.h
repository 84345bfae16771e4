#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Waiting.h"

// The command that starts the program under test: the fountain built beside the tests, or
// the one FOUNTAIN_PROGRAM names, started through FOUNTAIN_LAUNCHER when that is set (the
// Windows build runs through Wine's loader this way).
std::vector<std::string> fountainCommand();

// The real fountain binary (or a command that wraps it), started with the test's environment
// and its stdout and stderr captured.
class FountainProcess {
public:
    struct Options {
        std::vector<std::string> command = fountainCommand();
        std::vector<std::string> unsetVariables;  // names taken out of the environment
    };
    FountainProcess() : FountainProcess(Options{}) {}
    explicit FountainProcess(const Options& options);
    ~FountainProcess();  // kills the program if it is still running
    FountainProcess(const FountainProcess&) = delete;
    FountainProcess& operator=(const FountainProcess&) = delete;

    pid_t pid() const { return pid_; }
    bool isRunning();
    // The processor time the program has used so far, in all its threads: how far it got,
    // whatever share of a busy machine it was given. Zero once it has ended.
    std::chrono::milliseconds cpuTime() const;
    // The exit status once the program has ended by itself; -1 for a signal. Nothing when
    // `hasFailed` says it never will (it went on drawing, say) or `guard` passed.
    std::optional<int> waitForExit(
        const std::function<bool()>& hasFailed = nullptr,
        std::optional<std::chrono::steady_clock::duration> guard = kHangGuard);
    // What the program printed so far (complete once it has exited).
    std::string output();
    std::string errors();

private:
    void drainPipes();

    pid_t pid_ = -1;
    int outputPipe_ = -1;
    int errorPipe_ = -1;
    std::optional<int> status_;
    std::string output_;
    std::string errors_;
};
