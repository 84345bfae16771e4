#include "XvfbServer.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

#include "Spawn.h"

XvfbServer::XvfbServer(const std::string& screen) : displayNumber_(std::make_unique<Pipe>()) {
    Pipe& displayNumber = *displayNumber_;
    pid_ = spawn({"Xvfb", "-displayfd", std::to_string(displayNumber.writeEnd), "-screen", "0",
                  screen, "-nolisten", "tcp"},
                 {displayNumber.writeEnd});
    displayNumber.closeWriteEnd();
    char number[16] = {};
    const ssize_t count = read(displayNumber.readEnd, number, sizeof number - 1);
    if (count <= 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        throw std::runtime_error("Xvfb did not start");
    }
    display_ = ":" + std::string(number, strcspn(number, "\n"));
}

XvfbServer::~XvfbServer() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}
