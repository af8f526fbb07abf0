#include "support/looks.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "support/finger.h"

#include <gtest/gtest.h>

namespace drav {
namespace {

// In canvas pixels.
constexpr float SMALLEST_TEXT = 22;
constexpr float SMALLEST_BUTTON = 80;
constexpr float ROUNDING = 0.01f;

}  // namespace

void ExpectGoodLooks(std::string_view name) {
    SCOPED_TRACE(name);
    Finger::Capture(name);
    for (const Canvas* canvas : Canvas::All()) {
        canvas->Self().ForEachInChildren<Text>([](Text& text) {
            if (!text.IsLive() || text.GetText().empty()) return;
            EXPECT_GE(text.FittedFontSize(), SMALLEST_TEXT) << text.GetText();
            EXPECT_LE(text.TextSize().x, text.GetRect().Size().x + ROUNDING) << text.GetText();
        });
        canvas->Self().ForEachInChildren<Button>([](Button& button) {
            if (!button.IsLive()) return;
            const Vec2 size = button.GetRect().Size();
            EXPECT_GE(std::min(size.x, size.y), SMALLEST_BUTTON) << button.Self().Name();
        });
    }
}

}  // namespace drav
