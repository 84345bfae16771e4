// How the real program's window presents itself to a desktop: the class a dock matches to the
// menu entry, the process and machine it can be grouped or ended by, and the icon it shows.
// The expectations come from what the package installs (the menu entry, the icons), not from
// the program's sources.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <map>
#include <string>

#include "FountainTest.h"
#include "PngFile.h"

namespace {

// The value of `key` in the [Desktop Entry] group of the menu entry the package installs.
std::string desktopEntry(const std::string& key) {
    std::ifstream entry(FOUNTAIN_DESKTOP_ENTRY);
    std::string line, group;
    while (std::getline(entry, line)) {
        if (!line.empty() && line.front() == '[') group = line;
        if (group == "[Desktop Entry]" && line.rfind(key + "=", 0) == 0) {
            return line.substr(key.size() + 1);
        }
    }
    throw std::runtime_error(std::string("no ") + key + " in " + FOUNTAIN_DESKTOP_ENTRY);
}

TEST_F(X11DesktopTest, IsFoundByTheClassItsMenuEntryNames) {
    // A dock matches a running window to the menu entry whose StartupWMClass is the window's
    // class; the instance is the program's name, as the entry starts it.
    const XSession::WindowClass expected{desktopEntry("Exec"), desktopEntry("StartupWMClass")};
    ASSERT_TRUE(waitUntil([&] { return x.windowClass(window).has_value(); }))
        << "the window has no WM_CLASS";
    EXPECT_EQ(x.windowClass(window), std::optional(expected));
    std::vector<XWindow> ofTheClass;
    for (XWindow candidate : x.topLevelWindows()) {
        const auto found = x.windowClass(candidate);
        if (found && found->className == expected.className) ofTheClass.push_back(candidate);
    }
    EXPECT_EQ(ofTheClass, std::vector<XWindow>{window});
}

TEST_F(X11DesktopTest, NamesItsProcessAndMachine) {
    // What a desktop needs to end a window's process, or to know it is not of this machine.
    ASSERT_TRUE(waitUntil([&] { return x.cardinal(window, "_NET_WM_PID").has_value(); }))
        << "the window has no _NET_WM_PID";
    EXPECT_EQ(x.cardinal(window, "_NET_WM_PID"),
              std::optional(static_cast<unsigned long>(fountain->pid())));
    char host[HOST_NAME_MAX + 1] = {};
    ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
    EXPECT_EQ(x.text(window, "WM_CLIENT_MACHINE"), std::optional<std::string>(host));
}

// The window's icon images, by size.
std::map<int, XSession::Icon> iconsBySize(XSession& x, XWindow window) {
    std::map<int, XSession::Icon> bySize;
    for (XSession::Icon& icon : x.icons(window)) {
        EXPECT_EQ(icon.width, icon.height);
        EXPECT_EQ(bySize.count(icon.width), 0u) << "two images of " << icon.width;
        bySize[icon.width] = std::move(icon);
    }
    return bySize;
}

// A window manager may show a stand-in of its own until the program sets its images: openbox
// writes its default 48-pixel icon into a window that has none. So the tests wait, while the
// program draws, for the images they expect, and then judge what the window shows.

TEST_F(DesktopTest, ShowsTheIconItsPackageInstalls) {
    // Every image the window shows is the packaged icon of that size, pixel for pixel: the
    // Linux program's own images, or those Wine makes of the Windows program's icon resource.
    std::map<int, PngFile> packaged;
    const auto packagedIcon = [&](int size) -> const PngFile& {
        if (!packaged.count(size)) {
            packaged[size] = readPng(std::string(FOUNTAIN_ICON_FOLDER) + "/fountain-" +
                                     std::to_string(size) + ".png");
        }
        return packaged[size];
    };
    waitWhileDrawing([&] {
        const auto icons = iconsBySize(x, window);
        return !icons.empty() && std::all_of(icons.begin(), icons.end(), [&](const auto& found) {
            return found.second.pixels == packagedIcon(found.first).pixels;
        });
    });
    const auto icons = iconsBySize(x, window);
    EXPECT_FALSE(icons.empty()) << "the window has no _NET_WM_ICON";
    for (const auto& [size, icon] : icons) {
        SCOPED_TRACE(testing::Message() << size << " x " << size);
        const PngFile& expected = packagedIcon(size);
        ASSERT_EQ(icon.pixels.size(), expected.pixels.size());
        for (size_t i = 0; i < icon.pixels.size(); ++i) {
            ASSERT_EQ(icon.pixels[i], expected.pixels[i])
                << std::hex << "pixel (" << i % size << ", " << i / size << ")";
        }
    }
}

TEST_F(X11DesktopTest, CarriesItsIconAtTheSizesDocksAskFor) {
    const std::vector<int> expected{16, 32, 48, 64, 128};
    const auto sizes = [&] {
        std::vector<int> found;
        for (const auto& image : iconsBySize(x, window)) found.push_back(image.first);
        return found;
    };
    waitWhileDrawing([&] { return sizes() == expected; });
    EXPECT_EQ(sizes(), expected);
}

}  // namespace
