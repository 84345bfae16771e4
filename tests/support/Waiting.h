#pragma once

#include <chrono>
#include <functional>
#include <optional>

// The last resort of a wait that has no progress to follow: a test that has waited this long
// for anything is hung. Waits end on the event itself, or on proof that it will never come (the
// program ended, or stopped drawing); this guard only keeps a hung test from holding the run
// for ever.
constexpr std::chrono::minutes kHangGuard{3};

// Polls `condition` until it holds (true), or `hasFailed` holds or `guard` passes (false). A
// wait whose `hasFailed` follows the program's own progress, which bounds it on any machine,
// passes no guard.
bool waitUntil(const std::function<bool()>& condition,
               const std::function<bool()>& hasFailed = nullptr,
               std::optional<std::chrono::steady_clock::duration> guard = kHangGuard);
