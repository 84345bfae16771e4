#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

struct Pipe;

// A private Xvfb on a display number it picks itself (-displayfd), for a program that needs an
// X server of its own for its whole run (the whole-program measurement). Test runs share one,
// started by their fixture instead.
class XvfbServer {
public:
    // Starts Xvfb with one screen and any further `options`, its messages going to `logFile`
    // (nowhere when empty); throws if it cannot start. Like most X servers it resets
    // whenever its last client leaves.
    explicit XvfbServer(const std::string& screen = "2560x1600x24",
                        const std::vector<std::string>& options = {},
                        const std::string& logFile = "");
    ~XvfbServer();  // stops the server
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    const std::string& display() const { return display_; }  // ":N"

private:
    // Xvfb writes to the display-number pipe again later; its read end stays open for the
    // server's life, or the write would kill the server with SIGPIPE.
    std::unique_ptr<Pipe> displayNumber_;
    pid_t pid_ = -1;
    std::string display_;
};
