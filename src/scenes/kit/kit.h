#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

/// The game's look, as builders for scenes. Each adds one child to `parent`, in front of the earlier ones, and
/// returns what a component would keep of it. Lengths are canvas pixels, with Y up.
namespace drav::Kit {

inline constexpr Color INK = Color::Hex(0x141a2e);
inline constexpr Color NAVY = Color::Hex(0x1b2238);
inline constexpr Color PALE = Color::Hex(0xb9c6ee);
inline constexpr Color GOLD = Color::Hex(0xffd23e);
inline constexpr Color LIME = Color::Hex(0x7ce052);
inline constexpr Color SKY = Color::Hex(0x74c0ff);
inline constexpr Color FLAME = Color::Hex(0xff8a2b);
inline constexpr Color CRIMSON = Color::Hex(0xee4747);

/// An object, or the object of a component.
struct Parent {
    Parent(Object& object) : object(object) {}
    Parent(Object* object) : object(*object) {}
    Parent(const Component* component) : object(component->Self()) {}
    template <class T>
    Parent(const Ref<T>& ref) : Parent(&*ref) {}

    Object& object;
};

/// Where a child stands in its parent.
struct Place {
    Vec2 anchorMin, anchorMax, position, sizeDelta;
};

/// Its centre is (x, y) from that anchor of the parent.
inline Place At(Vec2 anchor, float x, float y, float width, float height) {
    return {anchor, anchor, {x, y}, {width, height}};
}
/// Its centre is (x, y) from the parent's.
inline Place At(float x, float y, float width, float height) {
    return At(Anchor::CENTER, x, y, width, height);
}
/// At the parent's centre, or wherever a layout puts it.
inline Place Sized(float width, float height) {
    return At(0, 0, width, height);
}
/// The whole parent less these margins.
inline Place Fill(float left, float top, float right, float bottom) {
    return {{0, 0}, {1, 1}, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -top - bottom}};
}
inline Place Fill(float margin = 0) {
    return Fill(margin, margin, margin, margin);
}

/// A literal text or, made with `Loc`, a key of the text table whose text follows the language.
struct Caption {
    Caption(const char* text) : text(text) {}
    Caption(std::string text, bool isKey = false) : text(std::move(text)), isKey(isKey) {}

    std::string text;
    bool isKey = false;
};
inline Caption Loc(std::string key) {
    return {std::move(key), true};
}

// Containers

/// A new canvas at the top of the scene.
Object* Root(std::string name, int order = 0);
/// Gives an existing object, such as a template's root, its rectangle.
RectTransform* Put(Object& object, const Place& place);
/// Shows nothing itself.
Object* Box(Parent parent, std::string name, const Place& place = Fill());
Object* Row(Parent parent, const Place& place, float spacing, Vec2 alignment = Anchor::CENTER);
Object* Column(Parent parent, const Place& place, float spacing, Vec2 alignment = Anchor::TOP);
/// A short last row is centred.
Object* Grid(Parent parent, const Place& place, Vec2 cellSize, float spacing);
/// Add the rows, or the cells, to the view's `content`.
ScrollView* ScrollColumn(Parent parent, const Place& place, float spacing);
ScrollView* ScrollGrid(Parent parent, const Place& place, Vec2 cellSize, float spacing);

/// Deactivates what a builder returned and hands it on.
template <class T>
T* Hidden(T* built) {
    Parent(built).object.SetActive(false);
    return built;
}

/// Renames what a builder returned and hands it on.
template <class T>
T* Named(std::string name, T* built) {
    Parent(built).object.SetName(std::move(name));
    return built;
}

// Pictures

/// `sprite` is a name under assets/sprites/, or empty for one that is set later.
Image* Picture(Parent parent, const Place& place, std::string_view sprite, Color color = WHITE);
Image* Solid(Parent parent, const Place& place, Color color);
/// Navy with a lighter edge; it stops presses.
Image* Panel(Parent parent, const Place& place);
/// A raised tile, and a sunken one.
Image* Card(Parent parent, const Place& place);
Image* Well(Parent parent, const Place& place);
/// Covers the parent and stops presses.
Object* Blocker(Parent parent, std::string name, Color color = CLEAR);
/// A blue banner with a heading; returns the heading. It is 88 high.
Text* Ribbon(Parent parent, const Place& place, const Caption& caption);
/// Sun rays that turn slowly, also while the game is paused.
Image* Rays(Parent parent, const Place& place, Color color);
/// Plays "effects/<name>.fx" each time it is shown.
Object* Effect(Parent parent, float x, float y, std::string name);
Slider* Bar(Parent parent, const Place& place, Color color);

// Texts, all outlined

/// One line, which shrinks if it must.
Text* Label(Parent parent, const Place& place, const Caption& caption, float size = 28, Color color = WHITE,
            Vec2 alignment = Anchor::CENTER);
/// Wraps, and then shrinks if it must.
Text* Paragraph(Parent parent, const Place& place, const Caption& caption, float size = 28, Color color = WHITE,
                Vec2 alignment = Anchor::CENTER);
/// An icon with a number beside it, centred together. The text's parent is the pair.
Text* Amount(Parent parent, const Place& place, std::string_view sprite, const Caption& caption, float size = 30);

// Controls. Buttons bounce and click.

/// Yellow for the main action, green for yes, red for what destroys, grey for what is off, blue for the rest.
enum class Tone { Yellow, Green, Blue, Red, Grey };

/// Has no look of its own.
Button* BareButton(Parent parent, std::string name, const Place& place, Callback<> onClick = {});
/// Thick and blank. Put what it shows at `FACE`, which leaves out the lower lip.
Button* ThickButton(Parent parent, std::string name, const Place& place, Tone tone, Callback<> onClick = {});
inline const Place FACE = Fill(14, 6, 14, 14);
Button* TextButton(Parent parent, std::string name, const Place& place, Tone tone, const Caption& caption,
                   Callback<> onClick = {});
/// Round, with an icon.
Button* IconButton(Parent parent, std::string name, const Place& place, Tone tone, std::string_view sprite,
                   Callback<> onClick = {});
Toggle* Checkbox(Parent parent, std::string name, const Place& place, const Caption& caption, bool on = false);
InputField* Field(Parent parent, std::string name, const Place& place, const Caption& placeholder);
/// `place` is the area that takes presses; the stick rests at `home` from the middle of its bottom edge.
Joystick* Stick(Parent parent, std::string name, const Place& place, Vec2 home);

// Popups

struct Dialog {
    /// Covers, dims and blocks the parent; inactive at first. The popup's component goes here.
    Object* root;
    /// The panel that pops open. The top 60 of it lie under the heading.
    Object* window;
    Text* heading;
};
Dialog Popup(Parent parent, std::string name, Vec2 size, const Caption& heading);
/// The red cross named "Close" on a window's top-right corner.
Button* CloseButton(Parent window, Callback<> onClick);
/// The template of `UIRequestNotice`: a strip along the bottom edge of the screen, below the buttons of every popup.
void BuildRequestNotice(Object& notice);

}  // namespace drav::Kit
