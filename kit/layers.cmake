# The window layers the program carries, from kit/: each a folder there. On Linux the session
# picks one of them when the program starts (kit/linux/), so the build carries every one it can:
# natively on a Wayland desktop (sdl, when SDL 2 is installed), through X11 (glut). Elsewhere
# the platform's one.
if(EMSCRIPTEN)
  set(default_window_layers web)
elseif(WIN32)
  set(default_window_layers glut)
else()
  find_package(SDL2 QUIET)
  set(default_window_layers glut)
  if(SDL2_FOUND)
    list(APPEND default_window_layers sdl)
  endif()
  list(APPEND default_window_layers offscreen)
endif()
set(FOUNTAIN_WINDOW_LAYERS "${default_window_layers}" CACHE STRING
  "The window layers the program carries, from kit/: glut (X11, Windows), sdl (Wayland), web")
