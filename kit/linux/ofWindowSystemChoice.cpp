/*
 * Decides which window systems to try, from the user's setting and the session's variables,
 * without connecting to any. A setting that isn't empty settles the matter alone: it gives one
 * candidate or a problem. Otherwise the session's variables are looked up through the function
 * passed in, and the result is an ordered list, or a problem if nothing is offered.
 */
#include "ofWindowSystemChoice.h"

namespace {

bool isSet(const char* value) { return value != nullptr && *value != '\0'; }

// "a", "b" or "c", each word given by `word`; `last` joins the last two.
template <typename Word>
std::string listed(const std::vector<ofWindowSystemOffer>& offers, const Word& word,
                   const char* last) {
    std::vector<std::string> words;
    for (const ofWindowSystemOffer& offer : offers) {
        // An empty word leaves its offer out before the separators are placed, which is how
        // systems without a session variable stay out of the "no display" sentence.
        if (const std::string said = word(offer); !said.empty()) words.push_back(said);
    }
    std::string text;
    for (size_t i = 0; i < words.size(); ++i) {
        if (i > 0) text += i + 1 == words.size() ? last : ", ";
        text += words[i];
    }
    return text;
}

}  // namespace

ofWindowSystemChoice ofChooseWindowSystem(
    const std::vector<ofWindowSystemOffer>& offers, const char* forced,
    const std::function<const char*(const char*)>& environment, const std::string& variable) {
    ofWindowSystemChoice choice;
    if (isSet(forced)) {
        choice.isForced = true;
        for (size_t i = 0; i < offers.size(); ++i) {
            if (offers[i].name == std::string(forced)) {
                choice.candidates = {i};
                return choice;
            }
        }
        const auto quoted = [](const ofWindowSystemOffer& offer) {
            return "\"" + std::string(offer.name) + "\"";
        };
        choice.problem =
            variable + " must be " + listed(offers, quoted, " or ") + ", not \"" + forced + "\"";
        return choice;
    }
    for (size_t i = 0; i < offers.size(); ++i) {
        const char* session = offers[i].sessionVariable;
        if (session == nullptr) continue;
        // Once one system is in, later ones join without their variable being checked. With
        // Wayland before X11, WAYLAND_DISPLAY alone gives {0, 1}, while DISPLAY alone gives {1},
        // since nothing goes back for an earlier row.
        if (!choice.candidates.empty() || isSet(environment(session))) {
            choice.candidates.push_back(i);
        }
    }
    if (choice.candidates.empty()) {
        const auto variableOf = [](const ofWindowSystemOffer& offer) {
            return std::string(offer.sessionVariable != nullptr ? offer.sessionVariable : "");
        };
        const auto serverOf = [](const ofWindowSystemOffer& offer) {
            return std::string(offer.sessionVariable != nullptr ? offer.serverName : "");
        };
        choice.problem = "no display: neither " + listed(offers, variableOf, " nor ") +
                         " is set; one must name a running " + listed(offers, serverOf, " or ") +
                         " (run the program from a desktop session, or under xvfb-run)";
    }
    return choice;
}
