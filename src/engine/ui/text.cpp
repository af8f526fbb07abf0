#include "engine/ui/text.h"

#include "engine/core/engine.h"
#include "engine/ui/painter.h"

namespace drav {
namespace {

constexpr float SMALLEST_SHARE = 0.5f;
/// The outline is drawn once more this far down, in outline widths, which makes letters look raised.
constexpr float SHADOW_DROP = 0.7f;

}  // namespace

void Text::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    Invalidate();
}

void Text::SetFontSize(float size) {
    _fontSize = size;
    Invalidate();
}

void Text::SetAlignment(Vec2 alignment) {
    _alignment = alignment;
    Invalidate();
}

void Text::SetFit(Fit fit) {
    _fit = fit;
    Invalidate();
}

void Text::Invalidate() {
    _laidOutFor.reset();
    if (_fit == Fit::GrowWidth) GetRect().SetSize({TextSize().x, GetRect().Size().y});
    if (_fit == Fit::GrowHeight) GetRect().SetSize({GetRect().Size().x, TextSize().y});
}

Vec2 Text::TextSize() {
    LayOut();
    return _layout.Size();
}

float Text::FittedFontSize() {
    LayOut();
    return _fittedSize;
}

void Text::LayOut() {
    const Vec2 room = GetRect().Size();
    if (_laidOutFor == room) return;
    _laidOutFor = room;

    const bool wraps = _fit == Fit::Wrap || _fit == Fit::GrowHeight;
    const bool shrinks = (_fit == Fit::Wrap || _fit == Fit::Shrink) && room.x > 0;
    for (_fittedSize = _fontSize;; --_fittedSize) {
        _layout.Build(Engine::Local<Font>(), _text, {_fittedSize, wraps ? room.x : 0, _alignment.x});
        // The space above the first line and below the last may stick out.
        const Vec2 ink = _layout.Size() - Vec2(0, (Font::LINE_HEIGHT - 1) * _fittedSize);
        const bool fits = ink.x <= room.x && ink.y <= room.y && !_layout.SplitsAWord();
        if (!shrinks || fits || _fittedSize <= _fontSize * SMALLEST_SHARE) return;
    }
}

void Text::Paint(Painter& painter) {
    LayOut();
    if (outline > 0) {
        PaintGlyphs(painter, outline, {0, -outline * SHADOW_DROP});
        PaintGlyphs(painter, outline, {0, 0});
    }
    PaintGlyphs(painter, 0, {0, 0});
}

void Text::PaintGlyphs(Painter& painter, float outlineWidth, Vec2 shift) const {
    const Rect area = GetRect().LocalRect();
    const Vec2 topLeft = area.min + (area.Size() - _layout.Size()) * _alignment + Vec2(0, _layout.Size().y) + shift;
    const float detail = painter.Detail();
    const int pixelSize = RoundToInt(_fittedSize * detail);
    const int outlinePixels = outlineWidth > 0 ? std::max(RoundToInt(outlineWidth * detail), 1) : 0;

    for (const TextLayout::Character& character : _layout.Characters()) {
        const Atlas::Glyph& glyph = painter.GetAtlas().Find(character.code, pixelSize, outlinePixels);
        Color ink = outlinePixels > 0 ? outlineColor : character.color.value_or(color.WithAlpha(1));
        ink.a *= color.a;
        const Vec2 pen = topLeft + character.pen;
        painter.CrispQuad({pen + glyph.box.min / detail, pen + glyph.box.max / detail}, glyph.uv, ink);
    }
}

}  // namespace drav
