/*
 * Starts SDL's video, then makes a window and its OpenGL ES 2.0 context, and takes them down in
 * reverse order. Members record what was obtained, so the destructor also cleans up after an open
 * that failed halfway. Only a window that opened fully sets the size of the director's view and
 * becomes the current one.
 */
#include "engine/app/Window.h"

#include "engine/app/Director.h"
#include "engine/core/Memory.h"
#include "engine/render/GL.h"
#include "engine/render/GLName.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace vellory {

namespace {

Window* s_current = nullptr;

// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.92f;
constexpr int kSmallestSide = 160;

// Has to run before SDL's video starts, because the driver is picked at that moment.
void setHints(bool offscreen)
{
    if (offscreen) {
        // The override priority wins even over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Without these two, a single press could arrive both as a touch and as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

// Without a display SDL quietly settles for a driver that shows nothing.
bool fellBackToNoDisplay()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // If the hint is set, by setHints or through the environment, such a driver was asked for and
    // is no failure.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// A desktop still shows the window opaque: its visual has no alpha, and EGL presents it opaque unless told otherwise.
void requestContext()
{
    // SDL reads these attributes while it creates the window and the context, so they are set
    // before either exists.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

Size chooseSize(const WindowOptions& options)
{
    SDL_Rect usable;
    if (options.exactSize || options.offscreen || SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return options.size;
    // The tighter axis decides. On 1920x1040 usable points, 768x1363 is scaled by 0.92 * min(2.5,
    // 0.763), about 0.70, to roughly 539x957. A small size is enlarged in the same way.
    return options.size * (kShareOfDisplay * std::min(usable.w / options.size.width, usable.h / options.size.height));
}

Size measure(SDL_Window* window, void (*query)(SDL_Window*, int*, int*))
{
    int width = 0;
    int height = 0;
    query(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

} // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& error)
{
    // Before the graphics library starts its threads.
    Memory::useOneHeapForAllThreads();
    setHints(options.offscreen);
    auto window = std::make_unique<Window>();
    window->m_hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!window->m_hasVideo || fellBackToNoDisplay()) {
        error = "There is no display to open a window on.";
        return nullptr;
    }
    if (!window->create(options)) {
        // The message is built before the return destroys the half-made window, as that clean-up
        // calls SDL again.
        error = fmt::format("Cannot open a window with OpenGL ES 2.0 ({}).", SDL_GetError());
        return nullptr;
    }
    // The view works in pixels, which on a high-density display outnumber the points that the
    // window was sized in.
    Director::getInstance().getView().reset(window->getPixelSize());
    s_current = window.get();
    return window;
}

bool Window::create(const WindowOptions& options)
{
    requestContext();
    const Size size = chooseSize(options);
    m_handle =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::lround(size.width),
                         std::lround(size.height), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    m_context = m_handle ? SDL_GL_CreateContext(m_handle) : nullptr;
    if (m_context && !options.offscreen) {
        SDL_SetWindowMinimumSize(m_handle, kSmallestSide, kSmallestSide);
        // Asks for swaps that wait for the display's refresh; an offscreen window is left without
        // this pacing.
        SDL_GL_SetSwapInterval(1);
    }
    return m_context;
}

Window* Window::getCurrent()
{
    return s_current;
}

Window::~Window()
{
    if (s_current == this)
        s_current = nullptr;
    // The director and the GL names are dealt with while the context still exists. After a failed
    // open there is no context, and the director is left alone.
    if (m_context) {
        Director::getInstance().shutdown();
        GLName::forgetAll();
        SDL_GL_DeleteContext(m_context);
    }
    if (m_handle)
        SDL_DestroyWindow(m_handle);
    if (m_hasVideo)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::setIcon(const Image& icon)
{
    // SDL wants a mutable pointer. The surface only borrows the icon's pixels, so freeing it
    // leaves them to the image.
    auto* pixels = const_cast<std::uint8_t*>(icon.getBytes().data());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels, icon.getWidth(), icon.getHeight(), 32, icon.getWidth() * Image::kBytesPerPixel, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_handle, surface);
    SDL_FreeSurface(surface);
}

Size Window::getPixelSize() const
{
    return measure(m_handle, SDL_GL_GetDrawableSize);
}

Size Window::getPointSize() const
{
    return measure(m_handle, SDL_GetWindowSize);
}

void Window::present()
{
    SDL_GL_SwapWindow(m_handle);
}

void Window::finishDrawing()
{
    glFinish();
}

} // namespace vellory
