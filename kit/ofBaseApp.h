#pragma once

// The application object the kit drives. The kit owns it once it is handed to ofRunApp and
// calls the hooks below on its one main thread; the default of every hook does nothing.
class ofBaseApp {
public:
    virtual ~ofBaseApp() = default;

    virtual void setup() {}
    virtual void update() {}
    virtual void draw() {}
    virtual void exit() {}
    virtual void windowResized(int /*width*/, int /*height*/) {}
    virtual void keyPressed(int /*key*/) {}
    virtual void keyReleased(int /*key*/) {}
    virtual void mouseMoved(int /*x*/, int /*y*/) {}
    virtual void mouseDragged(int /*x*/, int /*y*/, int /*button*/) {}
    virtual void mousePressed(int /*x*/, int /*y*/, int /*button*/) {}
    virtual void mouseReleased() {}
    virtual void mouseReleased(int /*x*/, int /*y*/, int /*button*/) {}

    // Pointer position, written by the kit from pointer events; zeroed when the app is handed over.
    int mouseX = 0;
    int mouseY = 0;
};
