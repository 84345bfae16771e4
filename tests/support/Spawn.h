#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// A pipe whose ends close when it goes out of scope, on every path.
struct Pipe {
    Pipe();  // throws when the system has no descriptors left
    ~Pipe();
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    void closeWriteEnd();
    int readEnd = -1;
    int writeEnd = -1;
};

// Starts `command` (searched on PATH) with `environment` (the caller's own when null). The
// child's stdout and stderr go to `outputFd` and `errorFd`, or /dev/null when -1; the
// descriptors in `inherited` stay open in the child, every other one of ours is closed there.
// Throws when the program cannot be started.
pid_t spawn(const std::vector<std::string>& command, const std::vector<int>& inherited = {},
            int outputFd = -1, int errorFd = -1,
            const std::vector<std::string>* environment = nullptr);
