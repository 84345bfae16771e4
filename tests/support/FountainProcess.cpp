/*
 * Runs one child process and gathers what it prints. The constructor filters the environment,
 * starts the child and keeps the read ends of its two pipes, which drainPipes empties into strings
 * without blocking. isRunning also reaps the child, and the status it stores then settles later
 * calls. waitForExit drains on every poll, because a child whose pipe is full would block in its
 * write and never exit.
 */
#include "FountainProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include "Spawn.h"
#include "XSession.h"

extern char** environ;

// A variable set to an empty string counts as unset. The launcher, when there is one, goes first
// and gets the program as its argument.
std::vector<std::string> fountainCommand() {
    std::vector<std::string> command;
    if (const char* launcher = std::getenv("FOUNTAIN_LAUNCHER"); launcher && *launcher) {
        command.push_back(launcher);
    }
    const char* program = std::getenv("FOUNTAIN_PROGRAM");
    command.push_back(program && *program ? program : FOUNTAIN_EXECUTABLE);
    return command;
}

FountainProcess::FountainProcess(const Options& options) {
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string entry = *variable;
        // Whole names are compared: "PATH=/bin" gives "PATH", so unsetting PATH leaves PATH_EXTRA
        // alone.
        const std::string name = entry.substr(0, entry.find('='));
        if (std::find(options.unsetVariables.begin(), options.unsetVariables.end(), name) ==
            options.unsetVariables.end()) {
            environment.push_back(entry);
        }
    }
    // The pipes close themselves if anything below throws; on success their read ends move here.
    Pipe output, errors;
    pid_ = spawn(options.command, {}, output.writeEnd, errors.writeEnd, &environment);
    // The swap leaves -1 in the Pipe, so its destructor closes just our write end.
    std::swap(outputPipe_, output.readEnd);
    std::swap(errorPipe_, errors.readEnd);
    fcntl(outputPipe_, F_SETFL, O_NONBLOCK);
    fcntl(errorPipe_, F_SETFL, O_NONBLOCK);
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
    // Once reaped, the pid may be reused by the system, so it is not waited on again.
    if (pid_ < 0 || status_) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // Picks up text written between the last drain and the exit.
        drainPipes();
        return false;
    }
    return true;
}

std::chrono::milliseconds FountainProcess::cpuTime() const {
    std::ifstream file("/proc/" + std::to_string(pid_) + "/stat");
    std::string stat;
    std::getline(file, stat);
    // The command name in brackets may hold spaces and brackets; the fields after its last
    // bracket are plain numbers, user and system time (in clock ticks) the 12th and 13th.
    const std::string::size_type nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) return {};
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string skipped;
    for (int field = 1; field <= 11; ++field) fields >> skipped;
    long long userTicks = 0, systemTicks = 0;
    if (!(fields >> userTicks >> systemTicks)) return {};
    // Multiplied before dividing to keep fractions of a second: 150 ticks at 100 a second give
    // 1500 ms.
    return std::chrono::milliseconds((userTicks + systemTicks) * 1000 / sysconf(_SC_CLK_TCK));
}

std::optional<int> FountainProcess::waitForExit(
    const std::function<bool()>& hasFailed,
    std::optional<std::chrono::steady_clock::duration> guard) {
    const bool hasEnded = waitUntil(
        [&] {
            drainPipes();
            return !isRunning();
        },
        hasFailed, guard);
    if (!hasEnded) return std::nullopt;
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
