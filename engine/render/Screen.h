#pragma once
// Size of the screen (the window, or the off-screen frame) in pixels.

namespace engine {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    // Engine side: the window or off-screen frame changed size.
    static void SetSize(int w, int h) {
        width_ = w > 0 ? w : 1;
        height_ = h > 0 ? h : 1;
    }

private:
    static inline int width_ = 1280, height_ = 720;
};

}  // namespace engine
