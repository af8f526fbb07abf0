#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/bitmap.h"

struct SDL_Window;

namespace drav {

class Atlas;
class Display;

/// The picture is designed at this size, in canvas pixels, and scaled to the window.
inline constexpr Vec2 CANVAS_SIZE{720, 1280};

/// There is no screen or no usable graphics driver. The message is one line for the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Device pixels, counted from the bottom-left corner of the window.
struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;
};

/// One layer of the picture. It is made and destroyed while the GL context lives, so it may own GL objects.
class RenderPass {
public:
    virtual ~RenderPass() = default;

    /// The viewport is set. A pass sets all other GL state that it relies on, and may be asked to draw a frame twice.
    virtual void Draw(Display& display) = 0;
};

/// The window, its GL ES 3.0 context, and the portrait picture letterboxed inside it. At most one exists at a time.
class Display {
public:
    enum class Kind {
        Window,     ///< Resizable, and at first as large as fits the desktop.
        Offscreen,  ///< Exactly `CANVAS_SIZE`; needs no screen.
    };

    /// Throws `DisplayError`, or `AssetError` when the font is missing.
    explicit Display(Kind kind, const std::string& title = "");
    ~Display();

    /// Passes draw in the order in which they were added.
    template <class Pass>
    Pass& AddPass() {
        return static_cast<Pass&>(*_passes.emplace_back(std::make_unique<Pass>()));
    }

    template <class Pass>
    Pass* FindPass() const {
        for (const auto& pass : _passes) {
            if (auto* found = dynamic_cast<Pass*>(pass.get())) return found;
        }
        return nullptr;
    }

    /// Clears colour and depth, and runs the passes.
    void Draw();
    /// Shows what was drawn; offscreen, waits until the drawing is done.
    void Present();
    /// Draws a frame and reads back the picture, without the bars beside it.
    Bitmap Capture();

    const Viewport& GetViewport() const { return _viewport; }
    /// Device pixels to one canvas pixel.
    float PixelScale() const { return _viewport.height / CANVAS_SIZE.y; }
    /// From window coordinates (Y down) to canvas pixels from the picture's bottom-left corner (Y up).
    Vec2 WindowToScreen(Vec2 point) const;

    Atlas& GetAtlas() { return *_atlas; }

    /// Passes report each GL draw call, so that the benchmark can count them.
    void CountDrawCall() { ++_drawCalls; }
    int DrawCalls() const { return _drawCalls; }

private:
    void Open(const std::string& title);
    /// Replaces the window and its context with hidden ones; false when the driver has none with that many samples.
    bool OpenWindow(const std::string& title, int samples);
    void CloseWindow();
    void Close();
    void FitViewport();

    Kind _kind;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    Viewport _viewport;
    std::unique_ptr<Atlas> _atlas;
    std::vector<std::unique_ptr<RenderPass>> _passes;
    int _drawCalls = 0;
};

}  // namespace drav
