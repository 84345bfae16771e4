#include "ofXResources.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(ofScaleFromXResourcesTest, IsXftDpiOver96) {
    struct Case {
        const char* resources;
        std::optional<float> scale;
    };
    const Case cases[] = {
        {"Xft.dpi:\t96\n", 1.0f},
        {"Xft.dpi:\t144\n", 1.5f},
        {"Xft.dpi:\t192\n", 2.0f},
        {"Xft.dpi:\t288\n", 3.0f},
        {"Xft.dpi:\t120\n", 1.25f},
        {"Xft.dpi:\t64\n", 64 / 96.0f},
        // Among other resources, as xrdb writes them, and in any order.
        {"Xcursor.size:\t24\nXft.antialias:\t1\nXft.dpi:\t192\nXft.hinting:\t1\n", 2.0f},
        {"Xft.dpi: 144", 1.5f},  // the last line without its end, spaces around the value
        {"Xft.dpi:\t96\nXft.dpi:\t192\n", 2.0f},  // the later line wins
        // None.
        {"", std::nullopt},
        {"Xft.antialias:\t1\n", std::nullopt},
        {"Xft.dpix:\t192\n", std::nullopt},
        {"*dpi:\t192\n", std::nullopt},
        {"Xft.dpi:\t0\n", std::nullopt},
        {"Xft.dpi:\t-96\n", std::nullopt},
        {"Xft.dpi:\tlarge\n", std::nullopt},
        {"Xft.dpi:\t\n", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.resources << '"');
        EXPECT_EQ(ofScaleFromXResources(c.resources), c.scale);
    }
}

}  // namespace
