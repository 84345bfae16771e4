#include <windows.h>

#include <cstdlib>

#include "ofDisplayScale.h"
#include "ofGlutHost.h"
#include "ofPlatform.h"

namespace {

HWND window = nullptr;
WNDPROC libraryProcedure = nullptr;
int requestedWidth = 0, requestedHeight = 0;  // the window's logical size, as asked for

// `scale`, the DPI's, made to fit the asked-for window on the monitor the window is on.
float scaleThatFitsMonitor(float scale) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) {
        return scale;
    }
    return ofScaleThatFits(scale, monitor.rcMonitor.right - monitor.rcMonitor.left,
                           monitor.rcMonitor.bottom - monitor.rcMonitor.top, requestedWidth,
                           requestedHeight);
}

// The window's monitor's scale, where Windows says (Windows 10 1607 and later), or 0.
float windowScale() {
    using DpiForWindow = UINT(WINAPI*)(HWND);
    static const auto dpiForWindow = reinterpret_cast<DpiForWindow>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (dpiForWindow == nullptr || window == nullptr) return 0;
    const UINT dotsPerInch = dpiForWindow(window);
    return dotsPerInch > 0 ? ofScaleFromDotsPerInch(static_cast<float>(dotsPerInch)) : 0;
}

LRESULT CALLBACK onWindowMessage(HWND to, UINT message, WPARAM wParam, LPARAM lParam) {
    // The new DPI is in wParam; Windows suggests a rectangle for it, but the kit asks for the
    // window's own logical size at the new scale, which the library then carries out.
    if (message == WM_DPICHANGED && ofIsAppStarted()) {
        ofInputDisplayScale(scaleThatFitsMonitor(ofScaleFromDotsPerInch(LOWORD(wParam))));
        return 0;
    }
    return CallWindowProcW(libraryProcedure, to, message, wParam, lParam);
}

}  // namespace

// A Windows session always has its display. A DISPLAY variable in the environment names an X
// server (Wine passes the one it runs on through), never a Windows display, yet the window
// library would take it for one and warn that it cannot open it: take it out first.
std::string ofOpenDisplay() {
    _putenv("DISPLAY=");
    return {};
}

std::string ofDescribeWindowSystemFault(const std::string& libraryMessage) {
    return "cannot use OpenGL on this display (" + libraryMessage + ")";
}

// The program declares itself aware of each monitor's DPI (its manifest, fountain.manifest), so
// Windows reports the real DPI and never enlarges the window's bitmap. Before there is a window,
// the DPI windows are made at is the system's: the primary monitor's.
float ofDesktopScale() {
    HDC screen = GetDC(nullptr);
    const int dotsPerInch = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dotsPerInch > 0 ? ofScaleFromDotsPerInch(static_cast<float>(dotsPerInch)) : 1.0f;
}

// Only the thread that owns a window can destroy it, and a close from outside arrives as
// WM_CLOSE, which the window library reports. What the library does not report is a move to
// a monitor of another DPI (WM_DPICHANGED): the window's procedure is wrapped to catch it, and
// the window made on a monitor other than the primary one is at that monitor's DPI at once.
// Windows takes the program's name and icon from the executable.
void ofWatchWindow(const ofWindowRequest& request) {
    requestedWidth = request.width;
    requestedHeight = request.height;
    window = WindowFromDC(wglGetCurrentDC());
    libraryProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(onWindowMessage)));
}

void ofFollowWindowScale() {
    if (const float scale = windowScale(); scale > 0) {
        ofInputDisplayScale(scaleThatFitsMonitor(scale));
    }
}

// freeglut reports every way its window ends.
void ofReadWindowSystemEvents() {}
bool ofIsWindowDestroyed() { return false; }

// Windows' focus changes stay inside freeglut.
bool ofTakeKeyboardLoss() { return false; }

// The window library itself takes the frame off and puts it back, at once: nothing to wait for.
void ofNoteFullscreen() {}
void ofNoteWindowedSize(int, int) {}
bool ofTakeFitIntoLateFrame() { return false; }
bool ofIsFrameSize(int, int) { return false; }

// The window library reports the drawable area's corner but moves the frame's, so a window put
// back where it was reported would creep by its border and caption at every return from full
// screen.
bool ofMovesFrameCorner() { return true; }

// Windows' full screen covers the monitor from its corner by itself.
bool ofIsFullscreenOnlyASize() { return false; }
