#!/usr/bin/env python3
"""Breaks the program on purpose, one fault at a time, and reports the faults no test caught.

    tools/mutate.py [--only TEST-REGEX] [NAME-SUBSTRING ...]
    tools/mutate.py --check | --list

Each fault below is a small, plausible slip against one rule of the program: a compare flipped,
a constant changed, two steps swapped, a float made double, a call left out. For each, a copy
of the working tree gets the change, is built, and runs the suite (everything but the valgrind
run and the benchmarks, which catch nothing the others miss and take minutes). A fault that
leaves every test passing is a missing test: write the one a careful reviewer would have
written, not one tuned to the fault. --only runs just the tests whose names match, for a quick
look at faults whose tests are known; a fault missed that way may still be caught by the rest.

--check builds nothing: in seconds it names each fault that no longer fits the code (a text to
change that is not in its file exactly once, a change that changes nothing, a name used twice)
and fails if there is one. The code moves on under the list, and a fault that no longer fits
tries nothing: a run refuses to start while one does not fit, rather than report the rest all
caught.
"""
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# (name, file, text as it stands, text with the fault); a fault that needs more than one change
# gives a list of (as it stands, with the fault) pairs and None.
FAULTS = [
    # The application
    ("background left grey", "app/testApp.cpp", "    ofBackground(0, 0, 0);\n", ""),
    ("cap of 60", "app/FountainConstants.h", "kFrameRateCap = 30;", "kFrameRateCap = 60;"),
    ("no vertical sync", "app/testApp.cpp", "    ofSetVerticalSync(true);\n", ""),
    ("spawn 20 above the bottom", "app/FountainConstants.h", "kSpawnHeightAboveBottom = 10;",
     "kSpawnHeightAboveBottom = 20;"),
    ("rate 4", "app/FountainConstants.h", "kParticlesPerUpdate = 3;", "kParticlesPerUpdate = 4;"),
    ("only capital F", "app/testApp.cpp", "key == 'F' || key == 'f'", "key == 'F'"),
    ("a goes full screen too", "app/testApp.cpp", "key == 'F' || key == 'f'", "key == 'F' || key == 'f' || key == 'a'"),
    ("spread 10", "app/FountainConstants.h", "kLaunchSpread = 20.0f;", "kLaunchSpread = 10.0f;"),
    # The overlay
    ("overlay colour 0xFF0000", "app/StatusOverlay.cpp", "kTextColor = 0xFF0080;", "kTextColor = 0xFF0000;"),
    ("6 decimals", "app/StatusOverlay.cpp", "kFrameRateDecimals = 7;", "kFrameRateDecimals = 6;"),
    ("second line at 31", "app/StatusOverlay.cpp", "kParticleCountBaseline = 30;", "kParticleCountBaseline = 31;"),
    ("label without blank", "app/StatusOverlay.cpp", '"Particles: "', '"Particles:"'),
    # The particle and the emitter
    ("cull test not strict", "particles/Particle.cpp", "position.x > ofGetWidth()", "position.x >= ofGetWidth()"),
    ("cull against width for y", "particles/Particle.cpp", "position.y > ofGetHeight()", "position.y > ofGetWidth()"),
    ("move y by the x velocity", "particles/Particle.cpp", "position.y += velocity.y;", "position.y += velocity.x;"),
    ("particle colour grey", "particles/Particle.cpp", "ofSetHexColor(0xFFFFFF);", "ofSetHexColor(0xFEFEFE);"),
    ("particle not filled", "particles/Particle.cpp", "    ofFill();\n", "    ofNoFill();\n"),
    ("move before cull", "particles/ParticleEmitter.cpp",
     "        if (it->isOffscreen()) {\n            it = particles.erase(it);\n        } else {\n            it->update();\n            ++it;\n        }",
     "        it->update();\n        if (it->isOffscreen()) {\n            it = particles.erase(it);\n        } else {\n            ++it;\n        }"),
    ("direction drawn first", "particles/ParticleEmitter.cpp",
     "        const float speed = ofRandom(minSpeed, maxSpeed);\n        const float lowest = angle - spread;\n        const float highest = angle + spread;\n        const float direction = ofRandom(lowest, highest);",
     "        const float lowest = angle - spread;\n        const float highest = angle + spread;\n        const float direction = ofRandom(lowest, highest);\n        const float speed = ofRandom(minSpeed, maxSpeed);"),
    ("radius half the speed", "particles/ParticleEmitter.cpp", "particles.emplace_back(position, velocity, speed);",
     "particles.emplace_back(position, velocity, speed / 2);"),
    ("newest first", "particles/ParticleEmitter.cpp", "particles.emplace_back(", "particles.emplace_front("),
    ("offscreen particles not drawn", "particles/ParticleEmitter.cpp",
     "    for (const Particle& particle : particles) particle.draw();",
     "    for (const Particle& particle : particles) if (!particle.isOffscreen()) particle.draw();"),
    ("count one short", "particles/ParticleEmitter.cpp", "    int count = 0;", "    int count = -1;"),
    # The kit's numbers
    ("high bound reachable", "kit/ofMath.cpp", "(1.0f / 32768.0f)", "(1.0f / 32767.0f)"),
    ("reversed bounds not swapped", "kit/ofMath.cpp", "    if (low > high) std::swap(low, high);\n", ""),
    ("equal bounds draw", "kit/ofMath.cpp", "    if (x == y) return x;\n", ""),
    ("other generator", "kit/ofMath.cpp", "randomState * 214013u + 2531011u", "randomState * 1103515245u + 12345u"),
    ("angle not rounded to float", "kit/ofxVec2f.cpp",
     "const float radians = static_cast<float>(degrees * ofRadiansPerDegree);",
     "const double radians = degrees * ofRadiansPerDegree;"),
    ("rotation the other way", "kit/ofxVec2f.cpp", "x * sine + y * cosine", "-x * sine + y * cosine"),
    ("number text 6 digits", "kit/ofUtils.cpp", "std::chars_format::fixed, precision", "std::chars_format::fixed, precision - 1"),
    # The kit's loop
    ("threshold 0.01 s", "kit/ofFrameTiming.cpp", "kShortestIntervalSeconds = 0.00001;", "kShortestIntervalSeconds = 0.01;"),
    ("clock in double", "kit/ofFrameTiming.cpp", "const float nowSeconds = static_cast<float>(elapsedMillis / 1000.0);",
     "const double nowSeconds = elapsedMillis / 1000.0;"),
    ("average in double", "kit/ofFrameTiming.cpp", "loop.frameRate = 0.9f * loop.frameRate + 0.1f * rate;",
     "loop.frameRate = static_cast<float>(0.9 * loop.frameRate + 0.1 * rate);"),
    ("rate not rounded to float", "kit/ofFrameTiming.cpp", "const float rate = static_cast<float>(1.0 / interval);",
     "const double rate = 1.0 / interval;"),
    ("figure kept only when changed", "kit/ofFrameTiming.cpp",
     "        loop.frameRate = 0.9f * loop.frameRate + 0.1f * rate;\n    }\n    loop.previousFrameSeconds = nowSeconds;",
     "        loop.frameRate = 0.9f * loop.frameRate + 0.1f * rate;\n        loop.previousFrameSeconds = nowSeconds;\n    }"),
    ("budget rounded up", "kit/ofFrameTiming.cpp", "static_cast<int>(1000.0f * (1.0f / framesPerSecond))",
     "static_cast<int>(1000.0f * (1.0f / framesPerSecond) + 0.999f)"),
    ("sleeps before the first frame", "kit/ofFrameTiming.cpp", "if (loop.frameCount <= 0 || !loop.isPacingOn)",
     "if (!loop.isPacingOn)"),
    ("over budget still sleeps", "kit/ofFrameTiming.cpp", "if (elapsed > loop.millisecondsPerFrame) return std::nullopt;",
     "if (elapsed > loop.millisecondsPerFrame) return 0;"),
    ("created window keeps the old frame count", "kit/ofWindowEvents.cpp",
     "    loop = ofLoopValues{};\n    loop.windowMode = windowMode;", "    loop.windowMode = windowMode;"),
    ("no first update", "kit/ofWindowEvents.cpp", "    app->setup();\n    app->update();\n", "    app->setup();\n"),
    ("time base reset at creation", "kit/ofWindowEvents.cpp",
     "    kit.elapsedTimeBase = kit.clock->tickCountMillis();\n    app->setup();",
     "    app->setup();"),
    ("fixed seed", "kit/ofWindowEvents.cpp", "ofSeedRandom(kit.clock->tickCountMillis());", "ofSeedRandom(1);"),
    ("figure before swap", "kit/ofWindowEvents.cpp",
     "    kit.window->swapBuffers();\n\n    ofCountFrame(loop.framesSinceResize);\n    ofUpdateFrameRate(loop, elapsedMillis());",
     "    ofUpdateFrameRate(loop, elapsedMillis());\n    kit.window->swapBuffers();\n\n    ofCountFrame(loop.framesSinceResize);"),
    ("viewport at the windowed size", "kit/ofWindowEvents.cpp",
     "kit.renderer->setViewport(loop.deviceWidth, loop.deviceHeight < 1 ? 1 : loop.deviceHeight);",
     "kit.renderer->setViewport(ofDevicePixels(loop.windowedWidth, loop.displayScale),\n"
     "                              ofDevicePixels(loop.windowedHeight, loop.displayScale));"),
    ("screen at the windowed size", "kit/ofWindowEvents.cpp",
     "kit.renderer->setupScreen(loop.width, loop.height);",
     "kit.renderer->setupScreen(loop.windowedWidth, loop.windowedHeight);"),
    ("no clear", "kit/ofWindowEvents.cpp", "    kit.renderer->clearToBackground();\n", ""),
    ("Escape exits 1", "kit/ofWindowEvents.cpp", "if (key == OF_KEY_ESC) std::exit(0);", "if (key == OF_KEY_ESC) std::exit(1);"),
    ("Escape before the hook", "kit/ofWindowEvents.cpp",
     "    kit.app->keyPressed(key);\n    // The key hook sees Escape first; the app cannot keep the process alive.\n    if (key == OF_KEY_ESC) std::exit(0);",
     "    if (key == OF_KEY_ESC) std::exit(0);\n    kit.app->keyPressed(key);"),
    ("close ignored", "kit/ofWindowEvents.cpp", "    if (!ofKit().isProcessExiting) std::exit(0);\n", ""),
    ("no flush before the swap", "kit/ofWindowEvents.cpp", "    kit.renderer->flush();\n", ""),
    # Early exits in code that only the unit and render tests reach: the process ends with
    # status 0 in the middle of a test, which must still fail it.
    ("special key 27 quits", "kit/ofWindowEvents.cpp", "if (key == OF_KEY_ESC) std::exit(0);",
     "if ((key & 0xFF) == OF_KEY_ESC) std::exit(0);"),
    ("Escape quits on release too", "kit/ofWindowEvents.cpp",
     "    if (key) kit.app->keyReleased(*key);",
     "    if (key) kit.app->keyReleased(*key);\n    if (key == OF_KEY_ESC) std::exit(0);"),
    ("close exits again during the exit", "kit/ofWindowEvents.cpp",
     "    if (!ofKit().isProcessExiting) std::exit(0);", "    std::exit(0);"),
    ("frame counter at its limit exits", "kit/ofFrameTiming.cpp",
     [("#include <climits>\n", "#include <climits>\n#include <cstdlib>\n"),
      ("    if (counter < INT_MAX) ++counter;", "    if (counter == INT_MAX) std::exit(0);\n    ++counter;")], None),
    ("pen outside the window exits", "kit/ofBitmapText.cpp", "    placePen(y);\n",
     "    placePen(y);\n    if (!isPenInside) std::exit(0);\n"),
    ("GLUT special keys without 256", "kit/glut/ofGlutKeys.h", "return glutCode | OF_KEY_SPECIAL;", "return glutCode;"),
    ("GLUT characters signed", "kit/glut/ofGlutKeys.h", "unsigned char character) { return character; }",
     "unsigned char character) { return static_cast<signed char>(character); }"),
    ("windowed without reshape", "kit/ofFullscreen.cpp",
     "    window.reshape(ofDevicePixels(loop.windowedWidth, loop.displayScale),\n"
     "                   ofDevicePixels(loop.windowedHeight, loop.displayScale));\n", ""),
    ("a double tap stands for no key", "kit/ofWindowEvents.cpp",
     "    const std::optional<int> key = runningKit().doubleTapKey;", "    const std::optional<int> key;"),
    ("position read mid-switch", "kit/ofFullscreen.cpp",
     "if (loop.isWindowedSettled) rememberPlace", "rememberPlace"),
    ("late full-screen size taken for settled", "kit/ofFullscreen.cpp",
     "        isAtWindowedSize(loop, loop.deviceWidth, loop.deviceHeight)) {", "        true) {"),
    ("a request taken back carried out", "kit/ofFullscreen.cpp",
     "    if (loop.windowMode == loop.shownMode) return;\n", ""),
    ("a held key's repeats are presses", "kit/ofWindowEvents.cpp",
     "    if (!kit.heldKeys.emplace(physicalKey, key).second) return;",
     "    kit.heldKeys.emplace(physicalKey, key);"),
    ("a release with the code it types now", "kit/ofWindowEvents.cpp",
     "        key = held->second;\n", ""),
    ("keys held on losing the keyboard stay held", "kit/ofWindowEvents.cpp",
     "    const std::map<int, int> held = std::exchange(kit.heldKeys, {});",
     "    const std::map<int, int> held = kit.heldKeys;"),
    ("X11 repeats as a release and a press", "kit/glut/ofDisplay_x11.cpp",
     "    XkbSetDetectableAutoRepeat(glXGetCurrentDisplay(), True, nullptr);\n", ""),
    ("GLUT key by its case", "kit/glut/ofGlutKeys.h",
     "    if (character >= 'A' && character <= 'Z') return character - 'A' + 'a';\n", ""),
    ("a window no manager places left off the screen", "kit/glut/ofDisplay_x11.cpp",
     "    if (!hasWindowManager(state.display)) XMoveWindow(state.display, state.window, 0, 0);\n", ""),
    ("Wayland window without its application id", "kit/sdl/ofAppSdlWindow.cpp",
     "    if (!applicationId.empty()) setenv(", "    if (false) setenv("),
    ("Wayland passes without a display step", "kit/ofWindowEvents.cpp",
     "    ofInputIdle(sleeper);\n    if (isShown) ofInputDisplay();\n", "    ofInputIdle(sleeper);\n"),
    ("a silent compositor waited for", "kit/sdl/ofAppSdlWindow.cpp",
     "        if (ready == 0) isSilent = true;\n", ""),
    ("no Wayland and no X11 names only X11", "kit/linux/ofAppLinuxWindow.cpp",
     'failures.empty() ? problem : "; nor to " + std::string(system.title) + ": " + problem;',
     'failures.empty() ? problem : problem;'),
    ("position not remembered", "kit/ofFullscreen.cpp",
     "        if (loop.isWindowedSettled) rememberPlace(loop, window.windowPlace());\n", ""),
    ("a place read while the window is moved taken for the user's", "kit/ofFullscreen.cpp",
     "place->width == loop.deviceWidth &&\n               place->height == loop.deviceHeight) {",
     "true) {"),
    ("a window standing in for its frame taken for the user's", "kit/ofFullscreen.cpp",
     "    } else if (!place->isStandingInForItsFrame && place->width",
     "    } else if (place->width"),
    ("X11 window at its frame's size not told", "kit/glut/ofAppGlutWindow.cpp",
     "    place.isStandingInForItsFrame = ofIsFrameSize(place.width, place.height);\n", ""),
    ("a window fitted into a late frame left shorter", "kit/ofFullscreen.cpp",
     "    if (loop.windowMode == OF_WINDOW) askForWindowedPlace(loop, window);\n", ""),
    ("a window asked back counted settled", "kit/ofFullscreen.cpp",
     "    loop.isWindowedSettled = false;\n    if (loop.windowMode == OF_WINDOW) askFor",
     "    if (loop.windowMode == OF_WINDOW) askFor"),
    ("a late fit undone over full screen asked for", "kit/ofFullscreen.cpp",
     "    if (loop.windowMode == OF_WINDOW) askForWindowedPlace(loop, window);",
     "    askForWindowedPlace(loop, window);"),
    ("X11 frame back never heard", "kit/glut/ofDisplay_x11.cpp",
     "StructureNotifyMask | FocusChangeMask | PropertyChangeMask", "StructureNotifyMask | FocusChangeMask"),
    ("X11 frame back at every announcement", "kit/glut/ofDisplay_x11.cpp",
     "        state.phase = Phase::windowed;\n", ""),
    ("X11 any change after the frame taken for a fit", "kit/glut/ofDisplay_x11.cpp",
     "event.xconfigure.width == state.windowedWidth - across &&", "true ||"),
    # The kit's drawing
    ("20-gon", "kit/ofScreenTransforms.h", "OF_CIRCLE_RESOLUTION = 22;", "OF_CIRCLE_RESOLUTION = 20;"),
    ("fan drawn as a strip", "kit/gl/ofDrawing_gl.cpp", "drawCircle(x, y, radius, GL_TRIANGLE_FAN);", "drawCircle(x, y, radius, GL_TRIANGLE_STRIP);"),
    ("circle angle in double", "kit/ofScreenTransforms.cpp", "        float angle = 0;", "        double angle = 0;"),
    ("hex colour green from bit 16", "kit/ofGraphics.cpp", "ofHexColorChannel(hexColor, 8)",
     "ofHexColorChannel(hexColor, 16)"),
    ("field of view 45", "kit/ofScreenTransforms.h", "ofScreenFieldOfViewDegrees = 60.0;", "ofScreenFieldOfViewDegrees = 45.0;"),
    ("newline 13.0", "kit/ofBitmapText.cpp", "kLineHeight = 13.6f;", "kLineHeight = 13.0f;"),
    ("newline rounded", "kit/ofBitmapText.cpp", "y + static_cast<int>(lineOffset)", "y + std::round(lineOffset)"),
    ("byte 31 drawn", "kit/ofBitmapText.cpp", "} else if (code > 31 && isPenInside) {",
     "} else if (code > 30 && isPenInside) {"),
    ("high bytes drawn", "kit/ofBitmapText.cpp", "const signed char code = static_cast<signed char>(byte);",
     "const unsigned char code = static_cast<unsigned char>(byte);"),
    ("pen a row off", "kit/ofBitmapText.cpp", "std::floor(viewportHeight - penY));",
     "std::floor(viewportHeight - penY) + 1);"),
    ("unpack alignment left alone", "kit/gl/ofDrawing_gl.cpp", "        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);\n", ""),
    ("unpack LSB left alone", "kit/gl/ofDrawing_gl.cpp", "        glPixelStorei(GL_UNPACK_LSB_FIRST, 0);\n", ""),
    ("pen inside test loose", "kit/ofBitmapText.cpp",
     "penX >= 0 && penX <= viewportWidth && penY >= 0 && penY <= viewportHeight", "penX >= 0 && penY >= 0"),
    ("text against the window's size, not the viewport", "kit/ofGraphics.cpp",
     "text, x, y, kit.viewportWidth, kit.viewportHeight,", "text, x, y, kit.loop.windowedWidth, kit.loop.windowedHeight,"),
    ("viewport not handed to the drawing", "kit/ofGraphics.cpp", "    drawing().setViewport(width, height);\n", ""),
    ("glyph row from the pen, not the cell", "kit/gl/ofDrawing_gl.cpp",
     "glBitmap(glyph.width, OF_BITMAP_GLYPH_HEIGHT, 0, 0, advance, 0, glyph.rows);",
     "glBitmap(glyph.width, OF_BITMAP_GLYPH_HEIGHT, 0, OF_BITMAP_GLYPH_BASELINE, advance, 0, glyph.rows);"),
    ("glyph pixels a column right", "kit/ofBitmapText.h",
     "ink(placed.column + bit * block + dx, placed.row + k * block + dy);",
     "ink(placed.column + bit * block + dx + 1, placed.row + k * block + dy);"),
    ("circle vertex y from the cosine", "kit/ofScreenTransforms.cpp", "vertices[2 * k + 1] = y + radius * unit.sines[k];",
     "vertices[2 * k + 1] = y + radius * unit.cosines[k];"),
    ("blending on", "kit/gl/ofDrawing_gl.cpp", "        glDisable(GL_BLEND);\n", "        glEnable(GL_BLEND);\n        glBlendFunc(GL_SRC_ALPHA, GL_ONE);\n"),
    # The window
    ("no alpha or depth", "kit/glut/ofAppGlutWindow.cpp", "GLUT_RGBA | GLUT_DOUBLE | GLUT_ALPHA | GLUT_DEPTH", "GLUT_RGBA | GLUT_DOUBLE"),
    ("titled window", "kit/glut/ofAppGlutWindow.cpp", 'glutCreateWindow("");', 'glutCreateWindow("fountain");'),
    ("window never opened", "kit/glut/ofAppGlutWindow.cpp",
     "    glutInitWindowSize(ofDevicePixels(request.width, scale), ofDevicePixels(request.height, scale));\n",
     "    for (;;) ofSystemSleeper().sleepMillis(1000);\n"
     "    glutInitWindowSize(ofDevicePixels(request.width, scale), ofDevicePixels(request.height, scale));\n"),
    ("Escape never ends it", "kit/ofWindowEvents.cpp", "if (key == OF_KEY_ESC) std::exit(0);",
     "if (key == OF_KEY_ESC) app.keyPressed(OF_KEY_SPECIAL);"),
    ("glyph 3 and 8 swapped", "kit/ofBitmapFontData.cpp", None, None),  # special: see swap_glyphs
    ("freeglut's full screen with no manager", "kit/glut/ofAppGlutWindow.cpp",
     "    if (ofIsFullscreenOnlyASize()) {", "    if (false) {"),
    ("no display said as no X display", "kit/linux/ofWindowSystemChoice.cpp",
     "    if (choice.candidates.empty()) {", "    if (false) {"),
    ("an exited manager's check window left for freeglut", "kit/glut/ofDisplay_x11.cpp",
     "    forgetExitedWindowManager(display);\n", ""),
    ("an exited manager's hints taken for its full screen", "kit/glut/ofDisplay_x11.cpp",
     "    return (!hasWindowManager(state.display) ||", "    return (false ||"),
    ("a layer includes the app's drawing calls", "kit/sdl/ofAppSdlWindow.cpp",
     '#include "ofDrawing.h"\n', '#include "ofDrawing.h"\n#include "ofGraphics.h"\n'),
    ("offscreen frames numbered from 0", "kit/offscreen/ofAppOffscreenWindow.cpp",
     '"/frame-%06ld.png", state.framesShown);', '"/frame-%06ld.png", state.framesShown - 1);'),
    ("offscreen ends a frame late", "kit/offscreen/ofAppOffscreenWindow.cpp",
     "state.framesShown >= *state.framesToEndAfter", "state.framesShown > *state.framesToEndAfter"),
    ("offscreen PNG in BGR", "kit/offscreen/ofPngWriter.cpp",
     "for (int x = 0; x < width; ++x) raw.insert(raw.end(), row + 4 * x, row + 4 * x + 3);",
     "for (int x = 0; x < width; ++x) raw.insert(raw.end(), {row[4 * x + 2], row[4 * x + 1], row[4 * x]});"),
    ("no offscreen row in the table", "kit/linux/ofWindowSystems.cpp",
     '        ofWindowSystemRow<ofAppOffscreenWindow>("offscreen", "offscreen"),\n', ""),
    ("a guessed Wayland does not fall back to X11", "kit/linux/ofWindowSystemChoice.cpp",
     "if (!choice.candidates.empty() || isSet(environment(session))) {",
     "if (isSet(environment(session))) {"),
    ("web Meta dropped", "kit/web/ofWebKeys.cpp", '    {"Meta", OF_KEY_LEFT_SUPER, true},\n', ""),
    # What the window tells the desktop
    ("class not capitalised", "kit/glut/ofDisplay_x11.cpp",
     "        className[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(className[0])));\n", ""),
    ("process left to freeglut", "kit/glut/ofDisplay_x11.cpp",
     "XChangeProperty(display, window, XInternAtom(display, \"_NET_WM_PID\", False),",
     "if (false) XChangeProperty(display, window, XInternAtom(display, \"_NET_WM_PID\", False),"),
    ("icon without its alpha", "kit/glut/ofDisplay_x11.cpp",
     "icon.insert(icon.end(), image.pixels, image.pixels + image.size * image.size);",
     "for (int p = 0; p < image.size * image.size; ++p) icon.push_back(image.pixels[p] | 0xFF000000);"),
    ("largest icon left out", "app/main.cpp", "static_cast<int>(std::size(fountainIcon))",
     "static_cast<int>(std::size(fountainIcon)) - 1"),
    ("Xlib's words left out of the line", "kit/glut/ofDisplay_x11.cpp",
     '(xlibSays.empty() ? "" : xlibSays + "; ")', 'std::string()'),
    ("Xlib's words on a line of their own", "kit/glut/ofDisplay_x11.cpp",
     "catchingStandardError([&] { display = XOpenDisplay(name); });",
     "std::string(); display = XOpenDisplay(name);"),
    # The Wayland window
    ("Wayland F5 as F6", "kit/sdl/ofSdlKeys.cpp", "return OF_KEY_F1 + (sdlKeycode - SDLK_F1);",
     "return OF_KEY_F1 + (sdlKeycode - SDLK_F1) + 1;"),
    ("Wayland Control not folded", "kit/sdl/ofSdlKeys.cpp",
     "if (isCharacter && isControlDown) return ofControlCharacter(sdlKeycode);",
     "if (isCharacter && isControlDown) return sdlKeycode;"),
    ("Wayland typed characters dropped", "kit/sdl/ofAppSdlWindow.cpp",
     "    if (const auto code = ofSdlTextKey(text)) ofInputKeyDown(scancode, *code);\n", ""),
    ("Wayland keys from the keycode, not the layout's text", "kit/sdl/ofSdlKeys.cpp",
     "if (isCharacter && isControlDown) return ofControlCharacter(sdlKeycode);",
     "if (isCharacter) return isControlDown ? ofControlCharacter(sdlKeycode) : sdlKeycode;"),
    ("Wayland close box ignored", "kit/sdl/ofAppSdlWindow.cpp",
     [("                if (event.window.event == SDL_WINDOWEVENT_CLOSE) ofInputClose();\n", ""),
      ("                if (isConnectionBroken()) lostCompositor();\n                ofInputClose();\n",
       "                if (isConnectionBroken()) lostCompositor();\n")], None),
    ("Wayland lost compositor taken for a close", "kit/sdl/ofAppSdlWindow.cpp",
     [("                if (isConnectionBroken()) lostCompositor();\n", ""),
      ("    // A compositor that has gone sends nothing more: without this the loop would draw on.\n"
       "    if (isConnectionBroken()) lostCompositor();\n",
       "    // A compositor that has gone sends nothing more: without this the loop would draw on.\n")],
     None),
    ("Wayland full screen never asked for", "kit/sdl/ofAppSdlWindow.cpp",
     "    SDL_SetWindowFullscreen(sdl().window, SDL_WINDOW_FULLSCREEN_DESKTOP);\n", ""),
    ("Wayland window stays full screen", "kit/sdl/ofAppSdlWindow.cpp",
     "        SDL_SetWindowFullscreen(state.window, 0);\n", ""),
    ("Wayland resize not reported", "kit/sdl/ofAppSdlWindow.cpp", "    ofInputWindowSize(width, height);\n", ""),
    ("Wayland session goes to X11 first", "kit/linux/ofWindowSystemChoice.cpp",
     "choice.candidates.push_back(i);", "choice.candidates.insert(choice.candidates.begin(), i);"),
    # The web page
    ("page passes on every refresh", "kit/ofWindowEvents.cpp",
     "    if (!kit.refreshPacer.takeRefresh(kit.loop, refreshMillis)) return;\n", ""),
    ("refresh deadline from the pass", "kit/ofRefreshPacing.cpp",
     "isPaced ? std::max(passDeadline_, earliestBase) : earliestBase", "earliestBase"),
    ("refresh lateness all made up", "kit/ofRefreshPacing.cpp",
     "isPaced ? std::max(passDeadline_, earliestBase) : earliestBase",
     "isPaced ? passDeadline_ : earliestBase"),
    ("refresh deadline not reached", "kit/ofRefreshPacing.cpp",
     "refreshMillis < passDeadline_)", "refreshMillis + 1 < passDeadline_)"),
    ("canvas antialiased", "kit/web/ofAppWebWindow.cpp", "attributes.antialias = false;", "attributes.antialias = true;"),
    ("canvas with alpha", "kit/web/ofAppWebWindow.cpp", "attributes.alpha = false;", "attributes.alpha = true;"),
    ("page loop runs on after the exit", "kit/web/ofAppWebWindow.cpp",
     "    if (ofIsProcessExiting()) return 0;\n", ""),
    ("full screen asked for outside the key", "kit/web/ofAppWebWindow.cpp",
     "        ofInputKeyDown(physicalKey, *translated);\n    }\n    ofInputModeChangeAllowed();\n",
     "        ofInputKeyDown(physicalKey, *translated);\n    }\n"),
    ("browser leaving full screen not followed", "kit/ofWindowEvents.cpp",
     "    ofRequestFullscreen(kit.loop, false);\n    ofApplyPendingWindowMode(kit.loop, *kit.window);\n", ""),
    ("app keeps its own full-screen flag", "app/testApp.cpp",
     "        fullscreen = ofGetWindowMode() != OF_FULLSCREEN;", "        fullscreen = !fullscreen;"),
    ("full-screen canvas deaf to a late resize", "kit/web/ofAppWebWindow.js",
     "if (!(isFullscreen ? changed.canvas : changed.space)) return;",
     "if (!(isFullscreen ? false : changed.space)) return;"),
    ("quit reported as an error", "kit/web/ofAppWebWindow.js", "        if (e instanceof ExitStatus) return 0;\n", ""),
    ("text points a row up", "kit/gles2/ofDrawing_gles2.cpp", "textPoints.push_back(row + 0.5f);",
     "textPoints.push_back(row + 1.5f);"),
    ("text pen from the top", "kit/ofBitmapText.cpp", "std::floor(viewportHeight - penY)", "std::floor(penY)"),
    ("text blocks rounded up", "kit/ofDisplayScale.h", "return scale < 2 ? 1 : static_cast<int>(scale);",
     "return scale < 2 ? 1 : static_cast<int>(std::ceil(scale));"),
    ("text placed at the scale below 1", "kit/ofDisplayScale.h", "return scale < 1 ? 1.0f : scale;", "return scale;"),
    ("text at the display's scale alone", "kit/ofGraphics.cpp",
     "ofTextScale(kit.loop.displayScale, kit.loop.smallestTextScale);", "kit.loop.displayScale;"),
    ("text at the smaller of the two scales", "kit/ofDisplayScale.h",
     "displayScale < smallestTextScale ? smallestTextScale : displayScale;",
     "displayScale < smallestTextScale ? displayScale : smallestTextScale;"),
    ("page asks for no text scale", "kit/web/ofAppWebWindow.cpp",
     "ofInputSmallestTextScale(std::max(1.0f, std::floor(pageScale())));", "ofInputSmallestTextScale(1);"),
    ("page's text scale rounded up", "kit/web/ofAppWebWindow.cpp",
     "ofInputSmallestTextScale(std::max(1.0f, std::floor(pageScale())));",
     "ofInputSmallestTextScale(std::max(1.0f, std::ceil(pageScale())));"),
    ("text place rounded, not floored", "kit/ofBitmapText.cpp", "column = static_cast<int>(std::floor(penX));",
     "column = static_cast<int>(std::lround(penX));"),
    ("Xft.dpi over 72", "kit/ofDisplayScale.h", "ofUnscaledDotsPerInch = 96;", "ofUnscaledDotsPerInch = 72;"),
    ("X11 scale ignored", "kit/glut/ofDisplay_x11.cpp", ".value_or(1.0f);", ".value_or(1.0f) * 0 + 1;"),
    ("window made at the logical size", "kit/glut/ofAppGlutWindow.cpp",
     "glutInitWindowSize(ofDevicePixels(request.width, scale), ofDevicePixels(request.height, scale));",
     "glutInitWindowSize(request.width, request.height);"),
    ("viewport in logical pixels", "kit/ofWindowEvents.cpp",
     "kit.renderer->setViewport(loop.deviceWidth, loop.deviceHeight < 1 ? 1 : loop.deviceHeight);",
     "kit.renderer->setViewport(loop.width, loop.height < 1 ? 1 : loop.height);"),
    ("back from full screen at scale 1", "kit/ofFullscreen.cpp",
     "window.reshape(ofDevicePixels(loop.windowedWidth, loop.displayScale),",
     "window.reshape(loop.windowedWidth,"),
    ("pointer in device pixels", "kit/ofWindowEvents.cpp", "    x = ofLogicalPoint(x, kit.loop.displayScale);\n", ""),
    ("GL text blocks of one pixel", "kit/gl/ofDrawing_gl.cpp", "            if (block == 1) {", "            if (true) {"),
    ("Wayland drawn at scale 1", "kit/sdl/ofAppSdlWindow.cpp", "SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI",
     "SDL_WINDOW_RESIZABLE"),
    ("Wayland window sized in device pixels", "kit/sdl/ofAppSdlWindow.cpp",
     "SDL_SetWindowSize(state.window, ofLogicalPixels(width, scale), ofLogicalPixels(height, scale));",
     "SDL_SetWindowSize(state.window, width, height);"),
    ("Wayland title bar as SDL chooses", "kit/sdl/ofAppSdlWindow.cpp",
     '    SDL_SetHint(SDL_HINT_VIDEO_WAYLAND_PREFER_LIBDECOR, "1");\n', ""),
    ("Wayland scale a whole number", "kit/sdl/ofAppSdlWindow.cpp",
     "state.outputScale = static_cast<float>(drawable) / static_cast<float>(width);",
     "state.outputScale = static_cast<float>(drawable / width);"),
    ("Wayland scale change not followed", "kit/sdl/ofAppSdlWindow.cpp", "    ofInputDisplayScale(kitScale());\n", ""),
    ("Wayland window drawn while minimised", "kit/sdl/ofAppSdlWindow.cpp",
     "ofInputPass(ofSystemSleeper(), sdl().unshownFrames < kFramesAhead);", "ofInputPass(ofSystemSleeper());"),
    ("a pass draws whether shown or not", "kit/ofWindowEvents.cpp", "    if (isShown) ofInputDisplay();",
     "    ofInputDisplay();"),
    # A screen smaller than the window
    ("scale that fits takes the larger side", "kit/ofDisplayScale.h", "return std::min({scale,",
     "return std::max({scale,"),
    ("X11 window made at the desktop's scale on any screen", "kit/glut/ofAppGlutWindow.cpp",
     "ofScaleThatFits(ofDesktopScale(), glutGet(GLUT_SCREEN_WIDTH),\n                                        glutGet(GLUT_SCREEN_HEIGHT),",
     "ofScaleThatFits(ofDesktopScale(), 1 << 20,\n                                        1 << 20,"),
    ("Wayland window not fitted to its output", "kit/sdl/ofAppSdlWindow.cpp",
     "float kitScale() { return windowScale() * fitOnOutput(); }",
     "float kitScale() { return windowScale(); }"),
    ("page full screen at the page's scale on any screen", "kit/web/ofAppWebWindow.cpp",
     "        ofScaleThatFits(scale, deviceWidth, deviceHeight, windowedWidth, windowedHeight));",
     "        scale);"),
    ("web scale ignored", "kit/web/ofAppWebWindow.js", [
        ("return Math.floor(ofWebPage.space.width * devicePixelRatio + 1e-6);",
         "return Math.floor(ofWebPage.space.width + 1e-6);"),
        ("return Math.floor(ofWebPage.space.height * devicePixelRatio + 1e-6);",
         "return Math.floor(ofWebPage.space.height + 1e-6);")], None),
    ("web scale change not followed", "kit/web/ofAppWebWindow.js", "      followScale();\n", ""),
    ("web canvas shown at its device size", "kit/web/ofAppWebWindow.js",
     "    canvas.style.width = width / ratio + 'px';\n    canvas.style.height = height / ratio + 'px';\n", ""),
    ("web discs as a strip", "kit/gles2/ofDrawing_gles2.cpp", "glDrawElements(GL_TRIANGLES,", "glDrawElements(GL_TRIANGLE_STRIP,"),
    ("web screen not flipped", "kit/ofScreenTransforms.cpp", "    flipAndShift[5] = -1;\n", ""),
    ("web number text without the C library", "kit/ofUtils.cpp", '"%.*f", precision, value', '"%.*g", precision, value'),
    ("figure timed at the end of drawing", "kit/web/ofAppWebWindow.cpp",
     "    const ofPassTime passTime(timeMillis);\n", ""),
    ("software edges snapped to whole pixels", "kit/software/ofDrawing_software.cpp",
     "constexpr int kSubpixelBits = 8;", "constexpr int kSubpixelBits = 0;"),
    ("software text a row up", "kit/software/ofDrawing_software.cpp", "[&](int column, int row) { setPixel(column, row); }",
     "[&](int column, int row) { setPixel(column, row + 1); }"),
    ("software y not flipped", "kit/software/ofDrawing_software.cpp",
     "static_cast<size_t>(viewportHeight - 1 - row) * viewportWidth", "static_cast<size_t>(row) * viewportWidth"),
    ("page fault without advice", "web/page.js", "advice.textContent = whatToDo || '';", "advice.textContent = '';"),
    ("page padded beyond its window", "web/page.css", "  margin: 0;\n", "  margin: 0;\n  padding: 16px;\n"),
    ("canvas not fitted to its window", "kit/web/ofAppWebWindow.cpp",
     "std::min({static_cast<int>(std::floor(width * ratio + 1e-6)), spaceWidth,\n"
     "                  static_cast<int>(std::floor(static_cast<double>(spaceHeight) * width / height))});",
     "static_cast<int>(std::floor(width * ratio + 1e-6));"),
    ("canvas fitted to the width alone", "kit/web/ofAppWebWindow.cpp", [
        ("std::min({static_cast<int>(std::floor(width * ratio + 1e-6)), spaceWidth,\n"
         "                  static_cast<int>(std::floor(static_cast<double>(spaceHeight) * width / height))});",
         "std::min(static_cast<int>(std::floor(width * ratio + 1e-6)), spaceWidth);"),
        ("        if (ofDevicePixels(width, scale) == fitted &&\n            ofDevicePixels(height, scale) <= spaceHeight) {",
         "        if (ofDevicePixels(width, scale) == fitted) {")], None),
    ("canvas deaf to its window's resize", "kit/web/ofAppWebWindow.js",
     "if (!(isFullscreen ? changed.canvas : changed.space)) return;",
     "if (!(isFullscreen ? changed.canvas : false)) return;"),
    ("key hint kept after the stop", "web/page.css", "#advice, #retry, body.stopped #keys {", "#advice, #retry {"),
    ("canvas moves up as the fountain stops", "web/page.js",
     "    if (messagesHeight > 0) messages.style.minHeight = messagesHeight + 'px';\n", ""),
    ("page start timed off the frames' clock", "kit/web/ofAppWebWindow.cpp",
     "    const ofPassTime startTime(timeMillis);\n", ""),
    ("page started before its first frame", "kit/web/ofAppWebWindow.cpp", [
        ("    const ofPassTime startTime(timeMillis);\n    ofStartApp();\n", ""),
        ("    ofWebListen();\n", "    ofStartApp();\n    ofWebListen();\n")], None),
    ("maskable icon not named so", "web/build-page.mjs",
     "return /-maskable-/.test(name) ? { ...icon, purpose: 'maskable' } : icon;", "return icon;"),
    ("kept copy waits for a network that never answers", "web/service-worker.js",
     "    const response = await Promise.race([network, waited]);", "    const response = await network;"),
    ("old page's files kept", "web/service-worker.js",
     "      if (name.startsWith(kCachePrefix) && name !== kCache) await caches.delete(name);\n", ""),
    ("inlined style left out of the page's policy", "web/build-page.mjs",
     "`${source} 'sha256-${hash}'`", "source"),
    ("headless Chromium asked for WebGL", "kit/web/ofAppWebWindow.js",
     "    if (/HeadlessChrome\\//.test(navigator.userAgent)) return 1;\n", ""),
    ("page without a description", "web/index.html", '<meta name="description"', '<meta name="summary"'),
    ("page without its language", "web/index.html", '<html lang="en">', '<html>'),
    ("status not a live region", "web/index.html", '<div id="report" role="status">', '<div id="report">'),
    ("damaged code left to the runtime to compile", "web/page.js", [
        ("      return WebAssembly.compile(results[0]).then(function(compiled) {",
         "      return Promise.resolve(results[0]).then(function(compiled) {"),
        ("    module.instantiateWasm = function(imports, receive) {",
         "    module.wasmBinary = compiled;\n    module.unusedInstantiateWasm = function(imports, receive) {")],
     None),
    ("page opened as a file not noticed", "web/page.js", "if (location.protocol === 'file:') {",
     "if (location.protocol === 'file') {"),
    ("status shown without JavaScript", "web/page.css", "  #report, #keys {\n    display: none;\n  }\n", ""),
    ("download stall never noticed", "web/page.js", "        controller.abort();\n", ""),
    ("download progress not shown", "web/page.js", "        showProgress(received, total);\n", ""),
    ("WebGL chosen where it is software", "kit/web/ofAppWebWindow.cpp",
     "ofWebPrefersOwnDrawing() ? 0 : emscripten_webgl_create_context", "emscripten_webgl_create_context"),
    ("page's WebGL request ignored", "kit/web/ofAppWebWindow.js",
     "    if (new URLSearchParams(location.search).has('webgl')) return 0;\n", ""),
    ("double tap ignored", "kit/web/ofAppWebWindow.js",
     "      canvas.addEventListener('touchend', onTouchEnd);\n", ""),
    ("page's drawn text renewed at every frame", "kit/web/ofAppWebWindow.js", "drawnTextMillis: 1000,",
     "drawnTextMillis: 0,"),
    ("drawn text kept from the page", "kit/web/ofAppWebWindow.cpp", "ofWebShowDrawnText(text.c_str());",
     "(void)text;"),
    ("drawn strings run into one line", "kit/web/ofWebDrawnText.cpp",
     "if (startsLine && !text.empty()) text += '\\n';", "if (startsLine && !text.empty()) text += ' ';"),
    ("Control not folded", "kit/web/ofWebKeys.cpp", "isControlDown ? ofControlCharacter(character) : character", "character"),
    ("right Shift as left", "kit/web/ofWebKeys.cpp", "named.hasSides && location == kRightLocation ? 1 : 0", "0"),
    ("web function keys one off", "kit/web/ofWebKeys.cpp", "return OF_KEY_F1 + number - 1;", "return OF_KEY_F1 + number;"),
    ("web right arrow as an f", "kit/web/ofWebKeys.cpp", '{"ArrowRight", OF_KEY_RIGHT, false}', '{"ArrowRight", 102, false}'),
]


GLYPH_FILE = "kit/ofBitmapFontData.cpp"
GLYPH_MARKS = ("// '3'", "// '8'")


def glyph_rows(lines):
    """The indices of the rows of glyphs 3 and 8, None for one that is not there once."""
    rows = []
    for mark in GLYPH_MARKS:
        found = [i for i, line in enumerate(lines) if line.endswith(mark)]
        rows.append(found[0] if len(found) == 1 else None)
    return rows


def swap_glyphs(tree):
    path = os.path.join(tree, GLYPH_FILE)
    lines = open(path).read().split("\n")
    three, eight = glyph_rows(lines)
    lines[three], lines[eight] = lines[eight], lines[three]
    open(path, "w").write("\n".join(lines))


def changes_of(fault):
    """The (as it stands, with the fault) pairs of a fault; None for the glyph swap."""
    _, _, before, after = fault
    if before is None:
        return None
    return before if isinstance(before, list) else [(before, after)]


def misfit(fault, tree):
    """Why fault does not fit the code in tree, or None when it does."""
    path = fault[1]
    source = os.path.join(tree, path)
    if not os.path.isfile(source):
        return f"there is no {path}"
    text = open(source).read()
    changes = changes_of(fault)
    if changes is None:
        if path != GLYPH_FILE:
            return f"a glyph swap is only known in {GLYPH_FILE}"
        missing = [m for m, row in zip(GLYPH_MARKS, glyph_rows(text.split("\n"))) if row is None]
        return f"no single line of {path} ends with {' or '.join(missing)}" if missing else None
    changed = text
    for old, new in changes:
        quoted = repr(old.strip()[:60])
        if text.count(old) != 1:
            return f"the text to change is in {path} {text.count(old)} times, not once: {quoted}"
        # A run replaces every occurrence, in the changed text: an earlier change of the same
        # fault may have added one or taken it away.
        if changed.count(old) != 1:
            return f"the fault's earlier changes leave {changed.count(old)} of {quoted}"
        if old == new:
            return f"the fault changes nothing: {quoted}"
        changed = changed.replace(old, new)
    return None


def misfits(faults, tree):
    """One line for each fault that does not fit the code in tree, in the list's order."""
    found = []
    seen = set()
    for fault in faults:
        name = fault[0]
        reasons = [] if name not in seen else ["the name is an earlier fault's too"]
        seen.add(name)
        why = misfit(fault, tree)
        if why:
            reasons.append(why)
        if reasons:
            found.append(f"{name}: {'; '.join(reasons)}")
    return found


def run(cmd, cwd, log):
    return subprocess.call(cmd, cwd=cwd, stdout=log, stderr=subprocess.STDOUT, shell=True)


def main():
    args = sys.argv[1:]
    if args[:1] == ["--list"]:
        for fault in FAULTS:
            print(fault[0])
        return 0
    if args[:1] == ["--check"]:
        bad = misfits(FAULTS, ROOT)
        for line in bad:
            print(line)
        if bad:
            return 1
        print(f"all {len(FAULTS)} faults fit the code, each name once")
        return 0
    only = ""
    if args[:1] == ["--only"]:
        only = f"-R '{args[1]}'"
        args = args[2:]
    chosen = [f for f in FAULTS if not args or any(a in f[0] for a in args)]
    # The whole list, before the copy and the builds: a fault that no longer fits is a fault of
    # the list, whichever faults this run tries.
    bad = misfits(FAULTS, ROOT)
    if bad:
        for line in bad:
            print(line)
        print("the list of faults no longer fits the code; tools/mutate.py --check says the same")
        return 2
    work = tempfile.mkdtemp(prefix="fountain-mutants-")
    tree = os.path.join(work, "tree")
    # The build folders at the top only: web/build-page.mjs is source.
    shutil.copytree(ROOT, tree, ignore=lambda folder, names: [
        name for name in names
        if name == ".git" or (folder == ROOT and name.startswith("build"))])
    build = os.path.join(work, "build")
    web = os.path.join(work, "build-web")
    # Both builds, every time: the web page's tests run in the native build's test list.
    both = f"cmake --build {web} -j2 && cmake --build {build} -j2"
    os.environ["NODE_PATH"] = "/usr/share/nodejs"
    log = open(os.path.join(work, "log"), "w")
    # GoogleTest for the web, as scripts/build-web.sh --tests left it.
    web_gtest = os.path.join(ROOT, "build-web/deps/lib/cmake/GTest")
    if run(f"emcmake cmake -S {tree} -B {web} -DCMAKE_BUILD_TYPE=Release -DFOUNTAIN_TESTS=ON "
           f"-DGTest_DIR={web_gtest} >/dev/null && "
           f"cmake -S {tree} -B {build} -DFOUNTAIN_TESTS=ON -DFOUNTAIN_BENCHMARKS=OFF "
           f"-DFOUNTAIN_WEB_BUILD={web} >/dev/null && {both}", work, log) != 0:
        print("the unchanged tree does not build; see", log.name)
        return 2
    survivors = []
    tried = 0
    for name, path, before, after in chosen:
        source = os.path.join(tree, path)
        original = open(source).read()
        changes = changes_of((name, path, before, after))
        if changes is None:
            swap_glyphs(tree)
        else:
            changed = original
            for old, new in changes:
                changed = changed.replace(old, new)
            open(source, "w").write(changed)
        tried += 1
        log.write(f"\n===== {name}\n")
        log.flush()
        built = run(both, work, log) == 0
        caught = not built or run(f"ctest --test-dir {build} -j2 -E 'Valgrind|benchmarks' "
                                  f"--stop-on-failure {only}", work, log) != 0
        # A run that stops at its first failure skips the fixtures' clean-ups: without them each
        # caught fault would leave its X servers and window managers running.
        if built:
            run(f"ctest --test-dir {build} -R '_stop$'", work, log)
        open(source, "w").write(original)
        print(("caught   " if caught else "MISSED   ") + name + ("" if built else " (did not build)"),
              flush=True)
        if not caught:
            survivors.append(name)
    print(f"\n{tried - len(survivors)} of {tried} faults caught; log in {log.name}")
    for name in survivors:
        print("  not caught:", name)
    return 1 if survivors else 0


if __name__ == "__main__":
    sys.exit(main())
