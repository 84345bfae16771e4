// Built into every program with the sanitizers on (FOUNTAIN_SANITIZERS).
//
// The fountain keeps its one emitter, and with it the particles still in flight, until the
// process ends: nothing frees them, by design. Once the exit handler has deleted the app, the
// emitter and its list nodes point only at each other and show as a leaked cycle: the emitter
// allocated by the app's set-up, the nodes by the emitter's launches.
//
// On Wayland two libraries the window loads keep what they made until the process ends, and
// free it in no clean-up of theirs: fontconfig its font list (libdecor draws the title bar's
// text with it) and D-Bus its connection's strings (SDL asks the session bus about input
// methods and the screen saver).
//
// On X11 under a compositing window manager (Xfce's xfwm4), the GLX of Debian 13's Mesa keeps
// what it made for the window's drawable until the process ends: every frame of those stacks is
// inside libGLX_mesa.
//
// On Wayland under mutter, a window restored from minimised gets the keyboard back with a new
// keymap, and the keymaps SDL's keyboard made of the earlier ones through libxkbcommon stay
// until the process ends: every frame of those stacks is inside libxkbcommon. Nothing else is
// excused.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:testApp::setup\n"
           "leak:ParticleEmitter::update\n"
           "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libxkbcommon.so\n";
}

// A suppressed leak is not news: keep the exit as silent as a normal run's.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
