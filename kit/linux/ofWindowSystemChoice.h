#pragma once

#include <functional>
#include <string>
#include <vector>

// A window system a Linux desktop program can open its window on, as the chooser sees it.
struct ofWindowSystemOffer {
    const char* name;  // as the user names it in <PROGRAM>_WINDOW_SYSTEM: "wayland"
    // The variable by which a desktop session offers it (WAYLAND_DISPLAY), and what that names
    // ("Wayland compositor"); nullptr for a system no session offers, taken only when named.
    const char* sessionVariable;
    const char* serverName;
};

struct ofWindowSystemChoice {
    // The systems to try, as indices into the offers, in order: the first that connects is
    // taken, and a later one is there only as a fallback for a guess.
    std::vector<size_t> candidates;
    // Whether the user named it: a named system that fails is a fault, where a guessed one falls
    // back to the next.
    bool isForced = false;
    // Set when the user's setting names no system, or, without a setting, the session offers
    // none: a sentence for the user.
    std::string problem;
};

// `forced` is the user's setting (nullptr when unset), `variable` its name for the problem's
// sentence, `environment` the session's variables (nullptr for one unset). Without a setting,
// the first system in `offers` that the session offers is tried, then each later one a
// session can offer, whether it does or not: a session that offers Wayland but whose compositor
// turns the program away may still have X11, and where it has neither, the one line says what
// became of both.
ofWindowSystemChoice ofChooseWindowSystem(
    const std::vector<ofWindowSystemOffer>& offers, const char* forced,
    const std::function<const char*(const char*)>& environment, const std::string& variable);
