#pragma once

#include <gtest/gtest.h>

#include "ofKitState.h"

// Saves the kit's process-wide state when made and puts it back when it goes: a test that
// sets the window size, seeds the generator or puts fakes under the loop leaves the next test
// the kit it found.
class KitStateGuard {
public:
    KitStateGuard() : saved_(ofKit()) {}
    ~KitStateGuard() { ofKit() = saved_; }
    KitStateGuard(const KitStateGuard&) = delete;
    KitStateGuard& operator=(const KitStateGuard&) = delete;

private:
    ofKitState saved_;
};

// A fixture for tests that change the kit's state.
class KitStateTest : public testing::Test {
private:
    KitStateGuard guard_;
};
