// How the real program's window presents itself to a desktop: the class a dock matches to the
// menu entry, the process and machine it can be grouped or ended by, and the icon it shows.
// The expectations come from what the package installs (the menu entry, the icons), not from
// the program's sources.
#include <gtest/gtest.h>
#include <unistd.h>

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

// The window's icon images, by size, once it has any.
std::map<int, XSession::Icon> iconsBySize(XSession& x, XWindow window) {
    EXPECT_TRUE(waitUntil([&] { return !x.icons(window).empty(); }))
        << "the window has no _NET_WM_ICON";
    std::map<int, XSession::Icon> bySize;
    for (XSession::Icon& icon : x.icons(window)) {
        EXPECT_EQ(icon.width, icon.height);
        EXPECT_EQ(bySize.count(icon.width), 0u) << "two images of " << icon.width;
        bySize[icon.width] = std::move(icon);
    }
    return bySize;
}

TEST_F(DesktopTest, ShowsTheIconItsPackageInstalls) {
    // Every image the window shows is the packaged icon of that size, pixel for pixel: the
    // Linux program's own images, or those Wine makes of the Windows program's icon resource.
    for (const auto& [size, icon] : iconsBySize(x, window)) {
        SCOPED_TRACE(testing::Message() << size << " x " << size);
        const PngFile packaged = readPng(std::string(FOUNTAIN_ICON_FOLDER) + "/fountain-" +
                                         std::to_string(size) + ".png");
        ASSERT_EQ(icon.pixels.size(), packaged.pixels.size());
        for (size_t i = 0; i < icon.pixels.size(); ++i) {
            ASSERT_EQ(icon.pixels[i], packaged.pixels[i])
                << std::hex << "pixel (" << i % size << ", " << i / size << ")";
        }
    }
}

TEST_F(X11DesktopTest, CarriesItsIconAtTheSizesDocksAskFor) {
    std::vector<int> sizes;
    for (const auto& found : iconsBySize(x, window)) sizes.push_back(found.first);
    EXPECT_EQ(sizes, (std::vector<int>{16, 32, 48, 64, 128}));
}

}  // namespace
