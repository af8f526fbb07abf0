#pragma once

#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"

namespace drav {

/// Where in a rectangle something stands, as fractions from its bottom-left corner.
namespace Anchor {
inline constexpr Vec2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, TOP_RIGHT{1, 1};
inline constexpr Vec2 LEFT{0, 0.5f}, CENTER{0.5f, 0.5f}, RIGHT{1, 0.5f};
inline constexpr Vec2 BOTTOM_LEFT{0, 0}, BOTTOM{0.5f, 0}, BOTTOM_RIGHT{1, 0};
}  // namespace Anchor

/// UTF-8 text, which may hold "<color=#RRGGBB>" tags.
class Text : public Graphic {
public:
    /// What happens when the text and the rectangle differ in size.
    enum class Fit {
        Wrap,        ///< Lines wrap, and the letters shrink if that is not enough.
        Shrink,      ///< The letters shrink.
        GrowWidth,   ///< The rectangle takes the text's width.
        GrowHeight,  ///< Lines wrap, and the rectangle takes the text's height.
    };

    /// In canvas pixels; 0 for none.
    float outline = 0;
    Color outlineColor = BLACK;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);

    /// In canvas pixels.
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    /// One of `Anchor`; at first the centre.
    Vec2 Alignment() const { return _alignment; }
    void SetAlignment(Vec2 alignment);
    void SetFit(Fit fit);

    /// The size of the text as it is laid out in the rectangle.
    Vec2 TextSize();
    /// The font size after any shrinking.
    float FittedFontSize();

    void Paint(Painter& painter) override;

private:
    void Invalidate();
    void LayOut();
    void PaintGlyphs(Painter& painter, float outlineWidth, Vec2 shift) const;

    std::string _text;
    float _fontSize = 28;
    Vec2 _alignment = Anchor::CENTER;
    Fit _fit = Fit::Wrap;

    TextLayout _layout;
    float _fittedSize = 0;
    std::optional<Vec2> _laidOutFor;
};

}  // namespace drav
