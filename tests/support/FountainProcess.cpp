#include "FountainProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

extern char** environ;

FountainProcess::FountainProcess(const Options& options) {
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string entry = *variable;
        const std::string name = entry.substr(0, entry.find('='));
        if (std::find(options.unsetVariables.begin(), options.unsetVariables.end(), name) ==
            options.unsetVariables.end()) {
            environment.push_back(entry);
        }
    }
    std::vector<char*> environmentPointers;
    for (std::string& entry : environment) environmentPointers.push_back(entry.data());
    environmentPointers.push_back(nullptr);
    std::vector<std::string> command = options.command;
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    int outputFds[2], errorFds[2];
    if (pipe2(outputFds, O_CLOEXEC) != 0 || pipe2(errorFds, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outputFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errorFds[1], STDERR_FILENO);
    const int failed = posix_spawnp(&pid_, arguments[0], &actions, nullptr, arguments.data(),
                                    environmentPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    close(outputFds[1]);
    close(errorFds[1]);
    outputPipe_ = outputFds[0];
    errorPipe_ = errorFds[0];
    fcntl(outputPipe_, F_SETFL, O_NONBLOCK);
    fcntl(errorPipe_, F_SETFL, O_NONBLOCK);
    if (failed != 0) throw std::runtime_error("cannot start " + command.front());
}

FountainProcess::~FountainProcess() {
    if (isRunning()) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    close(outputPipe_);
    close(errorPipe_);
}

void FountainProcess::drainPipes() {
    char buffer[4096];
    for (auto [fd, text] : {std::pair{outputPipe_, &output_}, std::pair{errorPipe_, &errors_}}) {
        ssize_t count;
        while ((count = read(fd, buffer, sizeof buffer)) > 0) text->append(buffer, count);
    }
}

bool FountainProcess::isRunning() {
    if (pid_ < 0 || status_) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        drainPipes();
        return false;
    }
    return true;
}

std::optional<int> FountainProcess::waitForExit(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (isRunning()) {
        drainPipes();
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return status_;
}

std::string FountainProcess::output() {
    drainPipes();
    return output_;
}

std::string FountainProcess::errors() {
    drainPipes();
    return errors_;
}
