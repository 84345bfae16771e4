#pragma once

#include <optional>
#include <string>

// The display scale a desktop has set for X11 programs, from the X resources on the root window
// (RESOURCE_MANAGER, as xrdb loads them): Xft.dpi over 96, the convention GTK, Qt and the
// desktops' settings daemons follow (Xft.dpi: 192 is 200 %). Nothing where the resources set no
// Xft.dpi, or set one that is no positive number.
std::optional<float> ofScaleFromXResources(const std::string& resources);
