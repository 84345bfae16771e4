#pragma once

// How the window is shown: in a window, full screen, or in the window system's game mode.
enum ofWindowMode { OF_WINDOW = 0, OF_FULLSCREEN = 1, OF_GAME_MODE = 2 };
