/*
 * Runs an X server as a child process tied to the object's lifetime. The constructor spawns it and
 * blocks on a pipe until the server reports its display number; the destructor terminates and
 * reaps it.
 */
#include "XvfbServer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

#include "Spawn.h"

XvfbServer::XvfbServer(const std::string& screen, const std::vector<std::string>& options,
                       const std::string& logFile)
    : displayNumber_(std::make_unique<Pipe>()) {
    Pipe& displayNumber = *displayNumber_;
    std::vector<std::string> command = {
        "Xvfb",      "-displayfd", std::to_string(displayNumber.writeEnd), "-screen", "0", screen,
        "-nolisten", "tcp"};
    command.insert(command.end(), options.begin(), options.end());
    const int log = logFile.empty()
                        ? -1
                        : open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    pid_ = spawn(command, {displayNumber.writeEnd}, -1, log);
    if (log >= 0) close(log);
    // With the parent's write end still open, the read below would wait forever on a child that
    // died without writing.
    displayNumber.closeWriteEnd();
    char number[16] = {};
    const ssize_t count = read(displayNumber.readEnd, number, sizeof number - 1);
    if (count <= 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        throw std::runtime_error("Xvfb did not start");
    }
    // Cuts at the newline, so "99\n" gives ":99".
    display_ = ":" + std::string(number, strcspn(number, "\n"));
}

XvfbServer::~XvfbServer() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}
