#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "XSession.h"

class ofBaseApp;

// The render tests' one real window (GLUT allows one initialisation per process), run through
// the kit's own display step. Each frame is read back from the back buffer right after the
// app's draw, before the swap.
class RenderWindow {
public:
    static RenderWindow& instance();

    // Resizes the window from outside, as a user would, and waits until the kit has seen it;
    // false if it never did.
    [[nodiscard]] bool resize(int width, int height);

    // Runs one display step whose draw hook calls `draw`, and returns the frame it drew.
    XSession::Image frame(const std::function<void()>& draw);

    // Hands `app` to the kit the way a program does (set-up and one update), runs one display
    // step, and gives the kit back its probe app.
    void runFirstFrame(ofBaseApp& app);

    // The back buffer as it stands, top row first.
    static XSession::Image readBack();

private:
    RenderWindow();
    XSession x_;
};

// A test that draws in the 1280 × 720 window on the black background.
class RenderTest : public testing::Test {
protected:
    void SetUp() override;
};
