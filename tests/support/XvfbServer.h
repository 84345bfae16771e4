#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

struct Pipe;

// A private Xvfb on a display number it picks itself (-displayfd), for a program that needs an
// X server of its own for its whole run (the whole-program measurement). Test runs share one,
// started by their fixture instead.
class XvfbServer {
public:
    explicit XvfbServer(const std::string& screen = "2560x1600x24");  // throws if it cannot start
    ~XvfbServer();                                                    // stops the server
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
