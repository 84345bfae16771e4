#include <GL/gl.h>
#include <windows.h>

#include <cstring>

#include "ofGlutHost.h"

namespace {

// WGL_EXT_swap_control is listed among the WGL extensions, which only the
// WGL_ARB/EXT_extensions_string entry points report; older drivers list it with GL's own.
bool hasSwapControl() {
    using GetExtensionsString = const char*(WINAPI*)();
    const auto wglExtensions = reinterpret_cast<GetExtensionsString>(
        reinterpret_cast<void*>(wglGetProcAddress("wglGetExtensionsStringEXT")));
    const char* names = wglExtensions != nullptr ? wglExtensions() : nullptr;
    if (names != nullptr && std::strstr(names, "WGL_EXT_swap_control") != nullptr) return true;
    const auto* glNames = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return glNames != nullptr && std::strstr(glNames, "WGL_EXT_swap_control") != nullptr;
}

}  // namespace

void ofRequestSwapInterval(int interval) {
    using SwapInterval = BOOL(WINAPI*)(int);
    if (!hasSwapControl()) return;
    const auto swapInterval = reinterpret_cast<SwapInterval>(
        reinterpret_cast<void*>(wglGetProcAddress("wglSwapIntervalEXT")));
    if (swapInterval != nullptr) swapInterval(interval);
}
