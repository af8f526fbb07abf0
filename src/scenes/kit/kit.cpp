/*
 * Assembles interface objects in layers: Put gives an object its rectangle, Box adds a child and
 * puts it, and the builders for layouts, pictures, texts and controls add their components to such
 * a box. Composite builders call the simpler ones, so a change to Picture, Label or BareButton
 * reaches popups, bars and buttons alike. Builders return the part a caller goes on to use, which
 * may be a descendant of the object that was added to the parent, as with Ribbon and Amount.
 */
#include "scenes/kit/kit.h"

#include "engine/render/world/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/particle_view.h"
#include "foundation/btn_scale.h"
#include "foundation/ui_popup_scaler.h"
#include "foundation/ui_request_notice.h"
#include "tables/ui_text_localization.h"

namespace drav::Kit {
namespace {

constexpr Color DIMMER = Color::Hex(0x05070f, 0.78f);
constexpr float RAYS_TURN_SECONDS = 24;

// The names must stay in the order of the Tone enum, whose value is the index. Tone::Red is 3, so
// the shape "button" gives "ui/button_red".
std::string Toned(std::string_view shape, Tone tone) {
    constexpr std::string_view NAMES[] = {"yellow", "green", "blue", "red", "grey"};
    return fmt::format("ui/{}_{}", shape, NAMES[static_cast<int>(tone)]);
}

// Returns the object instead of the layout, so that Row and Column can pass it straight on.
// Callers that need more of the layout fetch it with Get.
Object* Stack(Object* object, StackLayout::Kind kind, float spacing, Vec2 alignment) {
    auto& layout = object->Add<StackLayout>(kind);
    layout.spacing = spacing;
    layout.alignment = alignment;
    return object;
}

GridLayout& Cells(Object& object, Vec2 cellSize, float spacing) {
    auto& layout = object.Add<GridLayout>();
    layout.cellSize = cellSize;
    layout.spacing = spacing;
    return layout;
}

// The content is anchored to both top corners, so its width follows the view, and it starts with
// no height. ScrollColumn and ScrollGrid then set fitsContent, which lets it grow with what is
// added. The pivot on the top edge keeps that edge in place as it grows.
ScrollView* EmptyList(Parent parent, const Place& place) {
    auto& view = Box(parent, "List", place)->Add<ScrollView>();
    view.content = Put(view.Self().AddChild("Content"), {Anchor::TOP_LEFT, Anchor::TOP_RIGHT, {0, 0}, {0, 0}});
    view.content->SetPivot(Anchor::TOP);
    return &view;
}

// The image goes on the button's own object, not on a child, so children such as a label or an
// icon are drawn in front of it.
Button* Skinned(Button* button, std::string_view sprite) {
    button->Self().Add<Image>().sprite = Sprite(sprite);
    return button;
}

}  // namespace

Object* Root(std::string name, int order) {
    return &Object::Create(std::move(name)).Add<Canvas>(order).Self();
}

RectTransform* Put(Object& object, const Place& place) {
    RectTransform& rect = RectTransform::Of(object);
    rect.SetAnchors(place.anchorMin, place.anchorMax);
    rect.SetSizeDelta(place.sizeDelta);
    rect.SetAnchoredPosition(place.position);
    return &rect;
}

Object* Box(Parent parent, std::string name, const Place& place) {
    return &Put(parent.object.AddChild(std::move(name)), place)->Self();
}

Object* Row(Parent parent, const Place& place, float spacing, Vec2 alignment) {
    return Stack(Box(parent, "Row", place), StackLayout::Kind::Row, spacing, alignment);
}

Object* Column(Parent parent, const Place& place, float spacing, Vec2 alignment) {
    return Stack(Box(parent, "Column", place), StackLayout::Kind::Column, spacing, alignment);
}

Object* Grid(Parent parent, const Place& place, Vec2 cellSize, float spacing) {
    Object* grid = Box(parent, "Grid", place);
    Cells(*grid, cellSize, spacing).centersShortRow = true;
    return grid;
}

ScrollView* ScrollColumn(Parent parent, const Place& place, float spacing) {
    ScrollView* view = EmptyList(parent, place);
    // Get finds the StackLayout through its base Layout, which has the two fields needed here. The
    // padding equals the spacing, so the gap around the rows matches the gap between them.
    auto* layout = Stack(&view->content->Self(), StackLayout::Kind::Column, spacing, Anchor::TOP)->Get<Layout>();
    layout->padding = spacing;
    layout->fitsContent = true;
    return view;
}

ScrollView* ScrollGrid(Parent parent, const Place& place, Vec2 cellSize, float spacing) {
    ScrollView* view = EmptyList(parent, place);
    GridLayout& layout = Cells(view->content->Self(), cellSize, spacing);
    layout.padding = spacing;
    layout.fitsContent = true;
    return view;
}

Image* Picture(Parent parent, const Place& place, std::string_view sprite, Color color) {
    auto& image = Box(parent, "Picture", place)->Add<Image>();
    image.sprite = Sprite(sprite);
    image.color = color;
    return &image;
}

Image* Solid(Parent parent, const Place& place, Color color) {
    return Picture(parent, place, "", color);
}

Image* Panel(Parent parent, const Place& place) {
    Image* panel = Named("Panel", Picture(parent, place, "ui/panel"));
    panel->GetRect().catchesPointer = true;
    return panel;
}

Image* Card(Parent parent, const Place& place) {
    return Picture(parent, place, "ui/card");
}

Image* Well(Parent parent, const Place& place) {
    return Picture(parent, place, "ui/well");
}

Object* Blocker(Parent parent, std::string name, Color color) {
    Image* cover = Named(std::move(name), Solid(parent, Fill(), color));
    cover->GetRect().catchesPointer = true;
    return &cover->Self();
}

// The lower margin is larger than the upper one to keep the heading off the banner's lower part.
// On a banner 88 high the text gets 88 - 6 - 16 = 66, with its centre raised by (16 - 6) / 2 = 5.
Text* Ribbon(Parent parent, const Place& place, const Caption& caption) {
    return Label(Picture(parent, place, "ui/ribbon"), Fill(52, 6, 52, 16), caption, 36);
}

Image* Rays(Parent parent, const Place& place, Color color) {
    Image* rays = Picture(parent, place, "ui/rays", color);
    // A full turn ends at the angle where it began, so Beyond360 is needed for it to count as
    // movement at all. Linear easing keeps the speed at 360 / 24 = 15 degrees a second, also where
    // one loop meets the next.
    Tweens::LocalRotate(rays->Self(), {0, 0, -360}, RAYS_TURN_SECONDS, Tweens::Turn::Beyond360)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::FOREVER)
        .RealTime();
    return rays;
}

// The name is both the object's name and the effect's, so it is copied into Box and not moved: the
// particle system still needs it afterwards. The box has no size and only marks the spot.
Object* Effect(Parent parent, float x, float y, std::string name) {
    Object* object = Box(parent, name, At(x, y, 0, 0));
    object->Add<ParticleView>();
    object->Add<ParticleSystem>(name);
    return object;
}

Slider* Bar(Parent parent, const Place& place, Color color) {
    auto& slider = Named("Bar", Picture(parent, place, "ui/round", INK))->Self().Add<Slider>();
    // The rim grows with the bar's height but stays between 2 and 4: a bar 21 high gets 3, one 10
    // high gets 2 and one 40 high gets 4.
    const float edge = std::clamp(slider.GetRect().Size().y / 7, 2.0f, 4.0f);
    // The fill's parent is the inset track, not the bar itself, so even a full bar keeps its dark
    // rim.
    slider.fill = &Named("Fill", Picture(Box(&slider, "Track", Fill(edge)), Fill(), "ui/bar_fill", color))->GetRect();
    slider.SetValue(0);
    return &slider;
}

Text* Label(Parent parent, const Place& place, const Caption& caption, float size, Color color, Vec2 alignment) {
    auto& text = Box(parent, "Label", place)->Add<Text>();
    text.color = color;
    // The outline follows the font size but is at least 2 thick: size 28 gives 2, 36 gives 3 and
    // 48 gives 4.
    text.outline = std::max(std::round(size / 13), 2.0f);
    text.outlineColor = INK;
    text.SetFontSize(size);
    text.SetAlignment(alignment);
    text.SetFit(Text::Fit::Shrink);
    // A key is handed to the localization component and no text is set here. A literal is set once
    // and does not follow the language.
    if (caption.isKey) {
        text.Self().Add<UITextLocalization>().Name = caption.text;
    } else {
        text.SetText(caption.text);
    }
    return &text;
}

Text* Paragraph(Parent parent, const Place& place, const Caption& caption, float size, Color color, Vec2 alignment) {
    Text* text = Label(parent, place, caption, size, color, alignment);
    // Replaces the Shrink that Label has just set, so this has to come after the call.
    text->SetFit(Text::Fit::Wrap);
    return text;
}

// The label starts with no width and grows with its text, so the row can keep icon and number
// centred as a pair when the number changes. At size 30 the icon is 42 wide and the gap 7.5. To
// hide both, deactivate the text's parent, since the text alone would leave the icon standing.
Text* Amount(Parent parent, const Place& place, std::string_view sprite, const Caption& caption, float size) {
    Object* pair = Row(parent, place, size / 4);
    const float iconSize = std::round(size * 1.4f);
    Picture(pair, Sized(iconSize, iconSize), sprite);
    Text* text = Label(pair, Sized(0, iconSize), caption, size);
    text->SetFit(Text::Fit::GrowWidth);
    return text;
}

Button* BareButton(Parent parent, std::string name, const Place& place, Callback<> onClick) {
    auto& button = Box(parent, std::move(name), place)->Add<Button>();
    button.Self().Add<BtnScale>();
    // An empty callback is not added, so a button may be built without one and get its listeners
    // later.
    if (onClick) button.onClick.Add(std::move(onClick));
    return &button;
}

Button* ThickButton(Parent parent, std::string name, const Place& place, Tone tone, Callback<> onClick) {
    return Skinned(BareButton(parent, std::move(name), place, std::move(onClick)), Toned("button", tone));
}

Button* TextButton(Parent parent, std::string name, const Place& place, Tone tone, const Caption& caption,
                   Callback<> onClick) {
    Button* button = ThickButton(parent, std::move(name), place, tone, std::move(onClick));
    // The font is 35% of the button's height, kept between 22 and 48. A height of 84 gives 29,
    // while 50 would give 18 and is raised to 22.
    Label(button, FACE, caption, std::clamp(std::round(button->GetRect().Size().y * 0.35f), 22.0f, 48.0f));
    return button;
}

Button* IconButton(Parent parent, std::string name, const Place& place, Tone tone, std::string_view sprite,
                   Callback<> onClick) {
    Button* button = Skinned(BareButton(parent, std::move(name), place, std::move(onClick)), Toned("disc", tone));
    // The icon takes 60% of the height and sits slightly above the middle. On a disc of 80 it is
    // 48 wide and raised by 2.
    const float size = std::round(button->GetRect().Size().y * 0.6f);
    Named("Icon", Picture(button, At(0, size / 24, size, size), sprite));
    return button;
}

Toggle* Checkbox(Parent parent, std::string name, const Place& place, const Caption& caption, bool on) {
    auto& toggle = Box(parent, std::move(name), place)->Add<Toggle>();
    // The frame is 56 wide with its centre at 28, so it is flush with the left edge. The caption
    // begins at 68, which leaves a gap of 12. Both are children of the toggle, whose place should
    // be wide enough for them.
    Image* frame = Card(&toggle, At(Anchor::LEFT, 28, 0, 56, 56));
    toggle.checkmark = &Picture(frame, Fill(6, 2, 6, 10), "icons/check")->Self();
    Label(&toggle, Fill(68, 0, 0, 0), caption, 24, WHITE, Anchor::LEFT);
    toggle.SetOn(on);
    return &toggle;
}

InputField* Field(Parent parent, std::string name, const Place& place, const Caption& placeholder) {
    auto& field = Named(std::move(name), Well(parent, place))->Self().Add<InputField>();
    // Keeps text that is longer than the field from being drawn outside the well.
    field.GetRect().clipsChildren = true;
    field.label = Label(&field, Fill(18, 4, 18, 4), "", 26, WHITE, Anchor::LEFT);
    // Has the same margins, size and alignment as the label, so the hint stands exactly where the
    // typed text will appear.
    field.placeholder = &Label(&field, Fill(18, 4, 18, 4), placeholder, 26, PALE.WithAlpha(0.6f), Anchor::LEFT)->Self();
    return &field;
}

Joystick* Stick(Parent parent, std::string name, const Place& place, Vec2 home) {
    auto& stick = Box(parent, name, place)->Add<Joystick>(name);
    // The knob is a child of the base, so its position is relative to the base and it moves along
    // when the base does.
    stick.base =
        &Named("Base", Picture(&stick, At(Anchor::BOTTOM, home.x, home.y, 220, 220), "ui/joystick_base"))->GetRect();
    stick.knob = &Picture(stick.base, Sized(96, 96), "ui/joystick_knob")->GetRect();
    return &stick;
}

// The root is built hidden, so whoever opens the popup has to activate it. The scaler sits on the
// window alone, so the dimmer keeps covering the whole parent while the window pops. The ribbon is
// 130 narrower than the window, but 480 at most: a window 560 wide gets 430, one 640 wide gets
// 480.
Dialog Popup(Parent parent, std::string name, Vec2 size, const Caption& heading) {
    Object* root = Hidden(Blocker(parent, std::move(name), DIMMER));
    Object& window = Named("Window", Panel(root, Sized(size.x, size.y)))->Self();
    window.Add<UIPopupScaler>();
    const float ribbonWidth = std::min(size.x - 130, 480.0f);
    return {root, &window, Ribbon(window, At(Anchor::TOP, 0, -6, ribbonWidth, 88), heading)};
}

Button* CloseButton(Parent window, Callback<> onClick) {
    // The button overhangs the corner on purpose: it is 80 wide and centred 20 left of and 14
    // below it, so it sticks out 20 to the right and 26 above.
    return IconButton(window, "Close", At(Anchor::TOP_RIGHT, -20, -14, 80, 80), Tone::Red, "icons/close",
                      std::move(onClick));
}

void BuildRequestNotice(Object& notice) {
    // The notice already exists as a template's root, so it is only given a rectangle. With its
    // centre at 40 and a height of 70, it reaches from 5 to 75 above the bottom edge.
    Put(notice, At(Anchor::BOTTOM, 0, 40, CANVAS_SIZE.x - 20, 70));
    Image* panel = Picture(notice, Fill(), "ui/panel");
    notice.Add<UIRequestNotice>()._text = Paragraph(panel, Fill(24, 6, 24, 6), "", 28);
}

}  // namespace drav::Kit
