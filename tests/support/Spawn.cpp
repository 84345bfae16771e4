/*
 * Starts child processes through posix_spawn and supplies the pipes that carry their output.
 * Descriptors are created close-on-exec, and the file actions set up in spawn decide which ones
 * the child gets. The parent still holds its own write end after a spawn, and a reader sees end of
 * file only when that and the child's copies are closed.
 */
#include "Spawn.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <stdexcept>

extern char** environ;

Pipe::Pipe() {
    int fds[2];
    // Close-on-exec, so that no other child inherits an end it would keep open.
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe: out of descriptors");
    readEnd = fds[0];
    writeEnd = fds[1];
}

Pipe::~Pipe() {
    if (readEnd >= 0) close(readEnd);
    closeWriteEnd();
}

// The -1 makes a second call, or the destructor after an early close, do nothing.
void Pipe::closeWriteEnd() {
    if (writeEnd >= 0) close(writeEnd);
    writeEnd = -1;
}

pid_t spawn(const std::vector<std::string>& command, const std::vector<int>& inherited,
            int outputFd, int errorFd, const std::vector<std::string>* environment) {
    // posix_spawn takes non-const char pointers, so they point into local copies, which must not
    // change or go away before the call.
    std::vector<std::string> copy = command;
    std::vector<char*> arguments;
    for (std::string& argument : copy) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    std::vector<std::string> variables = environment ? *environment : std::vector<std::string>{};
    std::vector<char*> variablePointers;
    for (std::string& variable : variables) variablePointers.push_back(variable.data());
    variablePointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (outputFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, outputFd, STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    if (errorFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, errorFd, STDERR_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    // dup2 onto itself clears close-on-exec for the descriptors the child is meant to keep.
    for (int fd : inherited) posix_spawn_file_actions_adddup2(&actions, fd, fd);
    pid_t pid = -1;
    // The error comes back as the result, not in errno; the actions are released before it is
    // judged.
    const int failed = posix_spawnp(&pid, arguments[0], &actions, nullptr, arguments.data(),
                                    environment ? variablePointers.data() : environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) throw std::runtime_error("cannot start " + command.front());
    return pid;
}
