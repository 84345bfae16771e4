// The real program on an X display whose desktop is set to a scale (Xft.dpi in the root
// window's resources, as GNOME's and KDE's settings set it): a window of 1280 × 720 logical
// pixels, its pixels read back at the display's resolution.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "Colors.h"
#include "DisplayScale.h"
#include "FountainTest.h"
#include "GlyphText.h"

namespace {

float displayScale() { return testDisplayScale(); }

class ScaledDisplayTest : public FountainTest {
protected:
    // Waits for the overlay to read as two well-formed lines and a fountain that has started,
    // then checks that everything in the overlay's colour is the two lines' ink at the scale.
    void expectExactOverlay() {
        std::string rate, count;
        XSession::Image shot;
        ASSERT_TRUE(waitWhileDrawing([&] {
            shot = x.capture(window);
            rate = readText(shot, kOverlayColor, 10, 20, displayScale());
            count = readText(shot, kOverlayColor, 10, 30, displayScale());
            return rate.rfind("FPS: ", 0) == 0 && particleCount(count).value_or(0) >= 30;
        })) << "last read: \""
            << rate << "\", \"" << count << "\"";
        if (const char* path = std::getenv("FOUNTAIN_SCREENSHOT")) writePpm(shot, path);
        EXPECT_TRUE(pixelsOfColor(shot, kOverlayColor) == overlayInk(rate, count, displayScale()));
        lastShot = shot;
    }

    XSession::Image lastShot;
};

TEST_F(ScaledDisplayTest, TheWindowIsItsLogicalSizeInDevicePixelsWithTheTextExactlyEnlarged) {
    ASSERT_GT(displayScale(), 1) << "the test list gives the scale";
    const XSession::Geometry where = x.geometry(window);
    EXPECT_EQ(where.width, devicePixels(1280));
    EXPECT_EQ(where.height, devicePixels(720));
    ASSERT_NO_FATAL_FAILURE(expectExactOverlay());

    // The discs rise from the spawn point, 10 logical pixels above the bottom at the middle:
    // an app that took device pixels for its own would spray from elsewhere, or from outside.
    const int spawnX = devicePixels(640), spawnY = devicePixels(710);
    const int reach = devicePixels(12);
    int whiteNearSpawn = 0, white = 0;
    for (int row = 0; row < lastShot.height; ++row) {
        for (int column = 0; column < lastShot.width; ++column) {
            if (lastShot.at(column, row) != kWhite) continue;
            ++white;
            if (std::abs(column - spawnX) <= reach && std::abs(row - spawnY) <= reach) {
                ++whiteNearSpawn;
            }
        }
    }
    EXPECT_GT(whiteNearSpawn, 0) << "no disc near the spawn point";
    // Discs of radius 3 to 6 logical pixels cover π·r²·s² device pixels each: at 30 and more
    // particles, at least 30 of the smallest.
    EXPECT_GE(white, static_cast<int>(30 * 3.14 * 9 * displayScale() * displayScale() * 0.8));
}

TEST_F(ScaledDisplayTest, FullScreenCoversTheScreensDevicePixelsAndComesBackToTheScaledWindow) {
    const XSession::Geometry windowed = x.geometry(window);
    ASSERT_EQ(windowed.width, devicePixels(1280));
    x.tapKey(window, XK_f);
    EXPECT_TRUE(isFullScreen()) << x.geometry(window);
    x.tapKey(window, XK_f);
    EXPECT_TRUE(hasGeometry(windowed)) << x.geometry(window) << ", was " << windowed;
    ASSERT_NO_FATAL_FAILURE(expectExactOverlay());
}

// A screen smaller than the window in logical pixels (the test list names its size and the scale
// the program should take there): the whole window fits on it, and full screen is at least the
// window's logical size, so the fountain's spawn point, 10 logical pixels above the bottom of
// the window, is on the screen.
class SmallScreenTest : public ScaledDisplayTest {
protected:
    // The discs near the spawn point and the count, once the ones launched before `since` (a
    // frame count) have had time to leave: the slowest, at 3 logical pixels a frame, is gone
    // within 240 frames.
    testing::AssertionResult keepsAFountainAfter(int since) {
        std::string count;
        int whiteNearSpawn = 0;
        const testing::AssertionResult kept = waitWhileDrawing(
            [&] {
                if (frames->frames() < since + 240) return false;
                const XSession::Image shot = x.capture(window);
                count = readText(shot, kOverlayColor, 10, 30, displayScale());
                whiteNearSpawn = 0;
                const int spawnX = devicePixels(640), spawnY = devicePixels(710);
                const int reach = devicePixels(12);
                for (int row = std::max(0, spawnY - reach); row <= spawnY + reach; ++row) {
                    for (int column = spawnX - reach; column <= spawnX + reach; ++column) {
                        if (row < shot.height && column < shot.width &&
                            shot.at(column, row) == kWhite) {
                            ++whiteNearSpawn;
                        }
                    }
                }
                return particleCount(count).value_or(0) > 3 && whiteNearSpawn > 0;
            },
            2 * 240 + kFramesForAChange);
        if (kept) return kept;
        return testing::AssertionFailure()
               << "last read \"" << count << "\", " << whiteNearSpawn
               << " white pixels near the spawn point; " << kept.message();
    }
};

TEST_F(SmallScreenTest, TheWholeWindowFitsAndFullScreenKeepsTheFountainOnIt) {
    const XSession::Geometry windowed = x.geometry(window);
    EXPECT_EQ(windowed.width, devicePixels(1280));
    EXPECT_EQ(windowed.height, devicePixels(720));
    EXPECT_LE(windowed.width, x.screenWidth());
    EXPECT_LE(windowed.height, x.screenHeight());
    ASSERT_NO_FATAL_FAILURE(expectExactOverlay());

    x.tapKey(window, XK_f);
    ASSERT_TRUE(isFullScreen()) << x.geometry(window);
    EXPECT_TRUE(keepsAFountainAfter(frames->frames()));
    x.tapKey(window, XK_f);
    EXPECT_TRUE(hasGeometry(windowed)) << x.geometry(window) << ", was " << windowed;
}

}  // namespace
