// The harness itself: a render case that fails must fail the run, whatever the window library
// does while the process exits. Run on its own by the test list, which expects status 1.
#include "RenderWindow.h"

#include <gtest/gtest.h>

#include "ofGraphics.h"

namespace {

TEST(RenderWindowTest, DISABLED_FailsOnPurpose) {
    const auto image = RenderWindow::instance().frame([] { ofBackground(0, 0, 0); });
    EXPECT_EQ(image.at(0, 0), 0x123456u) << "failing on purpose: the run must end with status 1";
}

}  // namespace
