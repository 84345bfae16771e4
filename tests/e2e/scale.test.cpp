// The real program on an X display whose desktop is set to a scale (Xft.dpi in the root
// window's resources, as GNOME's and KDE's settings set it): a window of 1280 × 720 logical
// pixels, its pixels read back at the display's resolution.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "Colors.h"
#include "DisplayScale.h"
#include "FountainTest.h"
#include "GlyphText.h"

namespace {

float displayScale() { return testDisplayScale(); }

// The white pixels of `shot` farther than `reach` from every wholly white digital disc of
// `radius` (the pixels whose centres lie within `radius` of a pixel's centre). Overlaps do not
// matter: a union of large enough discs leaves none. Pixels beyond the image and under the
// overlay's ink may hide a disc's rest, so they count as white.
std::vector<std::pair<int, int>> pixelsOutsideDiscsOf(const XSession::Image& shot, float radius,
                                                      float reach) {
    const auto mayBeWhite = [&](int column, int row) {
        if (column < 0 || row < 0 || column >= shot.width || row >= shot.height) return true;
        const uint32_t pixel = shot.at(column, row);
        return pixel == kWhite || pixel == kOverlayColor;
    };
    const auto offsetsWithin = [](float distance) {
        std::vector<std::pair<int, int>> offsets;
        const int most = static_cast<int>(distance);
        for (int dy = -most; dy <= most; ++dy) {
            for (int dx = -most; dx <= most; ++dx) {
                if (dx * dx + dy * dy <= distance * distance) offsets.emplace_back(dx, dy);
            }
        }
        return offsets;
    };
    const std::vector<std::pair<int, int>> disc = offsetsWithin(radius);
    const std::vector<std::pair<int, int>> around = offsetsWithin(reach);
    std::vector<bool> near(shot.pixels.size(), false);
    for (int row = 0; row < shot.height; ++row) {
        for (int column = 0; column < shot.width; ++column) {
            if (shot.at(column, row) != kWhite) continue;
            const bool whole = std::all_of(disc.begin(), disc.end(), [&](const auto& offset) {
                return mayBeWhite(column + offset.first, row + offset.second);
            });
            if (!whole) continue;
            for (const auto& [dx, dy] : around) {
                const int x = column + dx, y = row + dy;
                if (x >= 0 && y >= 0 && x < shot.width && y < shot.height) {
                    near[y * shot.width + x] = true;
                }
            }
        }
    }
    std::vector<std::pair<int, int>> outside;
    for (int row = 0; row < shot.height; ++row) {
        for (int column = 0; column < shot.width; ++column) {
            if (shot.at(column, row) == kWhite && !near[row * shot.width + column]) {
                outside.emplace_back(column, row);
            }
        }
    }
    return outside;
}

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
    int whiteNearSpawn = 0;
    for (int row = 0; row < lastShot.height; ++row) {
        for (int column = 0; column < lastShot.width; ++column) {
            if (lastShot.at(column, row) == kWhite && std::abs(column - spawnX) <= reach &&
                std::abs(row - spawnY) <= reach) {
                ++whiteNearSpawn;
            }
        }
    }
    EXPECT_GT(whiteNearSpawn, 0) << "no disc near the spawn point";
    // Every disc, a 22-gon of circumradius R ≥ 3 logical pixels, holds a circle of radius
    // R·cos(π/22). Take ρ = 3·cos(π/22)·s − 0.71 device pixels: that circle, shrunk to ρ + 0.71
    // toward any of the disc's pixels, stays inside the disc with its centre within
    // (ρ + 0.71)/cos(π/22) of the pixel, and holds the digital disc of ρ around the pixel centre
    // nearest to its own. So every pixel of discs this size is within reach of a wholly white
    // digital disc of ρ; discs drawn at device size leave their small ones' pixels out of reach.
    const float tilt = std::cos(3.14159265f / 22);
    const float radius = 3 * tilt * displayScale() - 0.71f - 0.05f;
    const float within = (radius + 0.71f) / tilt + 0.71f + 0.05f;
    const auto stray = pixelsOutsideDiscsOf(lastShot, radius, within);
    EXPECT_TRUE(stray.empty()) << stray.size() << " white pixels lie in no disc of radius 3, from ("
                               << stray.front().first << ", " << stray.front().second << ")";
}

TEST_F(ScaledDisplayTest, FullScreenCoversTheScreensDevicePixelsAndComesBackToTheScaledWindow) {
    // The window's place is the program's once it has shown a frame: on a bare server it moves
    // the window to the corner before its first, and the window appears a moment before that.
    ASSERT_TRUE(waitForFrames(2));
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
