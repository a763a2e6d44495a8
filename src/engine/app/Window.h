// The surface that the game draws on, with its GL context: a desktop window, or one off screen. One at a time.
#pragma once

#include "engine/core/Geometry.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace vellory {

class Image;

struct WindowOptions {
    std::string title;
    /// In points. Unless `exactSize` is set, the window takes this shape at the largest size that suits the display.
    Size size{768, 1363};
    bool exactSize = false;
    /// Needs no display; the size is exact, in pixels.
    bool offscreen = false;
};

class Window {
public:
    /// Opens it and gives the director's view its size. Null when there is no display or no GL,
    /// and `error` then says so in plain words.
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);
    /// The one that is open, or null.
    static Window* getCurrent();
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    /// Shuts the director down first, so that nothing outlives GL.
    ~Window();

    void setIcon(const Image& icon);
    Size getPixelSize() const;
    Size getPointSize() const;
    /// Shows what was drawn.
    void present();
    /// Waits until what was drawn is complete, for timing.
    static void finishDrawing();

private:
    bool create(const WindowOptions& options);

    bool m_hasVideo = false;
    SDL_Window* m_handle = nullptr;
    void* m_context = nullptr;
};

} // namespace vellory
