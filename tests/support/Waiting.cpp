/*
 * Polls every 10 ms, testing the condition before the failure and the guard, so a condition that
 * already holds wins even with a guard of zero.
 */
#include "Waiting.h"

#include <thread>

bool waitUntil(const std::function<bool()>& condition, const std::function<bool()>& hasFailed,
               std::optional<std::chrono::steady_clock::duration> guard) {
    const auto start = std::chrono::steady_clock::now();
    while (!condition()) {
        if (hasFailed && hasFailed()) return false;
        if (guard && std::chrono::steady_clock::now() - start >= *guard) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}
