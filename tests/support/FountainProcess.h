#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>

// The real fountain binary, started with the test's display and its stdout and stderr captured.
class FountainProcess {
public:
    explicit FountainProcess(const std::string& executable = FOUNTAIN_EXECUTABLE);
    ~FountainProcess();  // kills the program if it is still running
    FountainProcess(const FountainProcess&) = delete;
    FountainProcess& operator=(const FountainProcess&) = delete;

    bool isRunning();
    // The exit status once the program has ended by itself within `timeout`; -1 for a signal.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(10));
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
