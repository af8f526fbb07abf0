#include "engine/render/display.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include <utility>

#include "engine/device/quiet_drivers.h"
#include "engine/render/atlas.h"
#include "engine/render/gl.h"

#ifdef __SANITIZE_ADDRESS__
// Graphics drivers never free their global tables. Unloading one would make the leak checker blame the game for them.
extern "C" int dlclose(void*) {
    return 0;
}

// On a desktop SDL starts D-Bus, which keeps a buffer that nothing points to.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// The sanitizer guesses the bounds of a driver's thread-local block from its address, and when it guesses wrong the
// leak check crashes at exit. Those blocks count as reachable without the guess.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace drav {
namespace {

/// Leaves room for the title bar.
constexpr float DESKTOP_SHARE = 0.92f;
constexpr float SMALLEST_SCALE = 0.25f;
constexpr int SMOOTHING_SAMPLES = 4;
/// Drawing a frame again is given up after this many tries; each but the first doubles the atlas.
constexpr int ATLAS_RETRIES = 5;

[[noreturn]] void Fail(std::string_view what) {
    throw DisplayError(fmt::format("{} ({})", what, SDL_GetError()));
}

/// Without a graphics driver the X server answers with an error, on which Xlib would end the process before SDL can
/// report the failure. Xlib is looked up and not linked, since SDL may have been built without it.
void SurviveXErrors() {
    using Handler = int (*)(void*, void*);
    if (const auto setHandler = reinterpret_cast<Handler (*)(Handler)>(dlsym(RTLD_DEFAULT, "XSetErrorHandler"))) {
        setHandler([](void*, void*) { return 0; });
    }
}

bool DrawsInSoftware() {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

Vec2 SizeThatFitsDesktop() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return CANVAS_SIZE;
    const bool fitsWhole = desktop.h >= CANVAS_SIZE.y && desktop.h * DESKTOP_SHARE < CANVAS_SIZE.y;
    const float scale = fitsWhole ? 1 : desktop.h * DESKTOP_SHARE / CANVAS_SIZE.y;
    return CANVAS_SIZE * std::min(scale, desktop.w / CANVAS_SIZE.x);
}

}  // namespace

Display::Display(Kind kind, const std::string& title) : _kind(kind) {
    try {
        Open(title);
    } catch (...) {
        Close();
        throw;
    }
}

Display::~Display() {
    Close();
}

void Display::Open(const std::string& title) {
    const QuietDrivers quiet;
    SurviveXErrors();
    const bool offscreen = _kind == Kind::Offscreen;
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
    // Without a screen SDL falls back on a driver that shows nothing, and the game would run unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!offscreen && (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw DisplayError("There is no display to open a window on");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    if (!OpenWindow(title, 0)) Fail("Cannot open a window with OpenGL ES 3.0");
    // Smooth edges cost a graphics card next to nothing, but double the time of a frame drawn in software.
    if (!offscreen && !DrawsInSoftware() && !OpenWindow(title, SMOOTHING_SAMPLES) && !OpenWindow(title, 0)) {
        Fail("Cannot open a window with OpenGL ES 3.0");
    }
    SDL_SetWindowMinimumSize(_window, CANVAS_SIZE.x * SMALLEST_SCALE, CANVAS_SIZE.y * SMALLEST_SCALE);
    SDL_ShowWindow(_window);
    SDL_GL_SetSwapInterval(offscreen ? 0 : 1);

    FitViewport();
    _atlas = std::make_unique<Atlas>();
}

bool Display::OpenWindow(const std::string& title, int samples) {
    CloseWindow();
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    const Vec2 size = _kind == Kind::Offscreen ? CANVAS_SIZE : SizeThatFitsDesktop();
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(size.x),
                               RoundToInt(size.y),
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (_window) _context = SDL_GL_CreateContext(_window);
    return _context != nullptr;
}

void Display::CloseWindow() {
    if (_context) SDL_GL_DeleteContext(std::exchange(_context, nullptr));
    if (_window) SDL_DestroyWindow(std::exchange(_window, nullptr));
}

void Display::Close() {
    _passes.clear();
    _atlas.reset();
    CloseWindow();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

void Display::FitViewport() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    const Vec2 size = CANVAS_SIZE * std::min(width / CANVAS_SIZE.x, height / CANVAS_SIZE.y);
    _viewport.width = std::max(RoundToInt(size.x), 1);
    _viewport.height = std::max(RoundToInt(size.y), 1);
    _viewport.x = (width - _viewport.width) / 2;
    _viewport.y = (height - _viewport.height) / 2;
}

void Display::Draw() {
    FitViewport();
    for (int attempt = 0; attempt < ATLAS_RETRIES; ++attempt) {
        _drawCalls = 0;
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        for (const auto& pass : _passes) {
            glViewport(_viewport.x, _viewport.y, _viewport.width, _viewport.height);
            pass->Draw(*this);
        }
        if (!_atlas->Overflowed()) return;
        _atlas->Clear(/*grow=*/attempt > 0);
    }
}

void Display::Present() {
    if (_kind == Kind::Offscreen) {
        glFinish();
    } else {
        SDL_GL_SwapWindow(_window);
    }
}

Bitmap Display::Capture() {
    Draw();
    Bitmap bitmap(_viewport.width, _viewport.height);
    glReadPixels(_viewport.x, _viewport.y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    for (int y = 0; y < bitmap.height / 2; ++y) {
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + bitmap.width, &bitmap.At(0, bitmap.height - 1 - y));
    }
    for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

Vec2 Display::WindowToScreen(Vec2 point) const {
    int width = 1, height = 1, pixelWidth = 1, pixelHeight = 1;
    SDL_GetWindowSize(_window, &width, &height);
    SDL_GL_GetDrawableSize(_window, &pixelWidth, &pixelHeight);
    const Vec2 pixel(point.x * pixelWidth / width, pixelHeight - point.y * pixelHeight / height);
    return (pixel - Vec2(_viewport.x, _viewport.y)) / PixelScale();
}

}  // namespace drav
