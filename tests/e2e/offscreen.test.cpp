// The real program in its offscreen window: no display at all, its frames drawn by the kit's
// own rasterizer into memory and written as PNG files; and those frames held against the X11
// window's, pixel for pixel.
#include <dirent.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Colors.h"
#include "FountainProcess.h"
#include "FountainTest.h"
#include "GlyphText.h"
#include "PngFile.h"

namespace {

// A folder of the test's own for the frames, emptied and removed when the test is done.
class FramesFolder {
public:
    FramesFolder() {
        std::string pattern = testing::TempDir() + "fountain-frames-XXXXXX";
        path_ = mkdtemp(pattern.data());
    }
    ~FramesFolder() {
        for (const std::string& name : names()) std::remove((path_ + "/" + name).c_str());
        rmdir(path_.c_str());
    }
    FramesFolder(const FramesFolder&) = delete;
    FramesFolder& operator=(const FramesFolder&) = delete;

    const std::string& path() const { return path_; }
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        if (DIR* folder = opendir(path_.c_str())) {
            while (const dirent* entry = readdir(folder)) {
                if (entry->d_name[0] != '.') found.push_back(entry->d_name);
            }
            closedir(folder);
        }
        std::sort(found.begin(), found.end());
        return found;
    }
    std::string frame(int number) const {
        char name[32];
        std::snprintf(name, sizeof name, "/frame-%06d.png", number);
        return path_ + name;
    }

private:
    std::string path_;
};

// The program in its offscreen window, with no display to find, and `variables` added.
FountainProcess::Options offscreen(const std::vector<std::string>& variables) {
    FountainProcess::Options options;
    options.unsetVariables = {"DISPLAY", "WAYLAND_DISPLAY"};
    options.command = {"env", "FOUNTAIN_WINDOW_SYSTEM=offscreen"};
    options.command.insert(options.command.end(), variables.begin(), variables.end());
    options.command.push_back(FOUNTAIN_EXECUTABLE);
    return options;
}

// A frame's pixels as the X server gives a window's: 0xRRGGBB.
XSession::Image asImage(const PngFile& png) {
    XSession::Image image;
    image.width = png.width;
    image.height = png.height;
    for (const uint32_t pixel : png.pixels) image.pixels.push_back(pixel & 0xFFFFFF);
    return image;
}

TEST(OffscreenWindowTest, DrawsWithNoDisplayAndEndsAfterTheFramesAskedFor) {
    FramesFolder frames;
    FountainProcess fountain(offscreen(
        {"FOUNTAIN_OFFSCREEN_FRAMES=" + frames.path(), "FOUNTAIN_OFFSCREEN_FRAME_COUNT=12"}));
    ASSERT_EQ(fountain.waitForExit(), std::optional<int>(0)) << fountain.errors();
    EXPECT_EQ(fountain.output(), "");
    EXPECT_EQ(fountain.errors(), "");
    std::vector<std::string> expected;
    for (int number = 1; number <= 12; ++number) {
        expected.push_back(frames.frame(number).substr(frames.path().size() + 1));
    }
    EXPECT_EQ(frames.names(), expected);
    // The set-up's update and one a frame, three discs each, and none gone yet.
    const XSession::Image last = asImage(readPng(frames.frame(12)));
    ASSERT_EQ(last.width, 1280);
    ASSERT_EQ(last.height, 720);
    EXPECT_EQ(readText(last, kOverlayColor, 10, 30), "Particles: 39");
    EXPECT_EQ(readText(last, kOverlayColor, 10, 20).rfind("FPS: ", 0), 0u);
    EXPECT_EQ(last.at(640, 710), kWhite) << "the discs leave from the spawn point";
    EXPECT_EQ(last.at(1000, 300), kBlack);
}

TEST(OffscreenWindowTest, ASettingItCannotFollowEndsItWithOneLine) {
    struct Case {
        std::vector<std::string> variables;
        std::string says;
    };
    const Case cases[] = {
        {{"FOUNTAIN_OFFSCREEN_FRAMES=/nonexistent/frames"},
         "fountain: cannot write the frame to \"/nonexistent/frames/frame-000001.png\": No such "
         "file or directory\n"},
        {{"FOUNTAIN_OFFSCREEN_FRAME_COUNT=ten"},
         "fountain: the offscreen window's frame count must be a whole number above 0, not "
         "\"ten\"\n"},
        {{"FOUNTAIN_OFFSCREEN_FRAME_COUNT=0"},
         "fountain: the offscreen window's frame count must be a whole number above 0, not "
         "\"0\"\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variables.front());
        FountainProcess fountain(offscreen(c.variables));
        ASSERT_EQ(fountain.waitForExit(), std::optional<int>(1));
        EXPECT_EQ(fountain.output(), "");
        EXPECT_EQ(fountain.errors(), c.says);
    }
}

// The X11 window on the bare server, its clock standing still, as the offscreen one will run.
class StillClockTest : public FountainTest {
protected:
    void SetUp() override {
#ifdef FOUNTAIN_SANITIZERS
        GTEST_SKIP() << "the sanitizers' runtime must be the first library the program loads";
#endif
        FountainTest::SetUp();
    }
    FountainProcess::Options options() override {
        return {{"env", "LD_PRELOAD=" STILL_CLOCK, FOUNTAIN_EXECUTABLE}, {}};
    }
};

TEST_F(StillClockTest, AnOffscreenFrameIsTheX11WindowsToThePixel) {
    // A frame the window shows once it has a few dozen discs, told by its count: the set-up's
    // update and one a frame put three discs each, and none leaves before the 120th frame.
    XSession::Image shot;
    std::optional<int> count;
    ASSERT_TRUE(waitWhileDrawing([&] {
        shot = x.capture(window);
        count = particleCount(readText(shot, kOverlayColor, 10, 30));
        return count.value_or(0) >= 30;
    }));
    const int frame = *count / 3 - 1;
    ASSERT_LT(frame, 120) << "the first frame seen came too late to be told by its count";

    FramesFolder frames;
    FountainProcess fountain(
        offscreen({"LD_PRELOAD=" STILL_CLOCK, "FOUNTAIN_OFFSCREEN_FRAMES=" + frames.path(),
                   "FOUNTAIN_OFFSCREEN_FRAME_COUNT=" + std::to_string(frame)}));
    ASSERT_EQ(fountain.waitForExit(), std::optional<int>(0)) << fountain.errors();
    const XSession::Image drawn = asImage(readPng(frames.frame(frame)));
    ASSERT_EQ(drawn.width, shot.width);
    ASSERT_EQ(drawn.height, shot.height);
    int differing = 0;
    std::string first;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            if (drawn.at(x, y) == shot.at(x, y)) continue;
            if (differing++ == 0) {
                first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
    }
    EXPECT_EQ(differing, 0) << "pixels unlike the window's in frame " << frame << ", the first at "
                            << first;
    EXPECT_EQ(readText(drawn, kOverlayColor, 10, 20), "FPS: 30.0000000");
}

}  // namespace
