/*
 * Builds small widget trees on a fresh canvas, plays finger and key input into them, and checks
 * layout, clicks, scrolling, text and drawn pixels. Input is queued and takes effect when the
 * engine steps, so presses are followed by Step, or made through Finger. Expected places are
 * worked out from MIDDLE, because boxes sit at their parent's centre unless their anchors are
 * changed. The drawing tests capture a frame and compare single pixels, with rows counted from the
 * top.
 */
#include "engine/render/font.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/layout.h"
#include "engine/ui/screen.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_tweens.h"
#include "support/engine_test.h"
#include "support/finger.h"

namespace drav {
namespace {

constexpr Vec2 MIDDLE = CANVAS_SIZE * 0.5f;

class WidgetsTest : public EngineTest {
protected:
    static RectTransform& Box(Object& parent, std::string name, Vec2 position, Vec2 size) {
        RectTransform& rect = RectTransform::Of(parent.AddChild(std::move(name)));
        rect.SetSize(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }

    // All buttons made here add to the same counter, so a test with two buttons checks their
    // total.
    Button& CountedButton(Object& parent, Vec2 position) {
        Button& button = Box(parent, "Button", position, {100, 100}).Self().Add<Button>();
        button.onClick.Add(nullptr, [this] { ++clicks; });
        return button;
    }

    static ScrollView& Scroll(Object& parent, ScrollView::Kind kind, Vec2 contentSize) {
        auto& view = Box(parent, "View", {0, 0}, {400, 400}).Self().Add<ScrollView>(kind);
        // Anchor and pivot are both at the top, so offset 0 shows the start of the content and a
        // growing y moves towards its end. With 1000 units of content in a 400 unit view, the
        // furthest offset is 600.
        view.content = &Box(view.Self(), "Content", {0, 0}, contentSize);
        view.content->SetAnchors(Anchor::TOP);
        view.content->SetPivot(Anchor::TOP);
        return view;
    }

    // Runs after the EngineTest base is constructed and anew for each test, so no widgets carry
    // over.
    Object& canvas = Object::Create("Canvas").Add<Canvas>().Self();
    int clicks = 0;
};

TEST_F(WidgetsTest, AnchoredChildrenFollowTheirParentsSize) {
    RectTransform& parent = Box(canvas, "Parent", {0, 0}, {200, 100});
    RectTransform& corner = Box(parent.Self(), "Corner", {-10, -10}, {20, 20});
    corner.SetAnchors(Anchor::TOP_RIGHT);
    RectTransform& inset = Box(parent.Self(), "Inset", {0, 0}, {0, 0});
    inset.SetAnchors({0, 0}, {1, 1});
    inset.SetOffsets({5, 10}, {-15, -20});

    parent.SetSize({400, 300});
    // The parent now reaches (200, 150) from its centre. The corner box is 20 wide and centred 10
    // inside that point, so its max lands exactly on it.
    EXPECT_LT(Length(corner.ScreenBounds().max - (MIDDLE + Vec2(200, 150))), 0.01f);
    EXPECT_LT(Length(inset.ScreenBounds().min - (MIDDLE + Vec2(-195, -140))), 0.01f);
    // The insets take 5 + 15 from the width of 400 and 10 + 20 from the height of 300.
    EXPECT_EQ(inset.Size(), Vec2(380, 270));
}

TEST_F(WidgetsTest, AButtonClicksOnlyWhenPressedAndReleasedInTheOpen) {
    Button& button = CountedButton(canvas, {0, 0});
    // Press and release both arrive before a frame runs, and must still make one click.
    Input::PressPointer(MIDDLE);
    Input::ReleasePointer(MIDDLE);
    Step(2);
    EXPECT_EQ(clicks, 1) << "a tap quicker than a frame";
    EXPECT_EQ(PointerRouter::Instance().LastPressed(), &button.Self());

    // The button reaches 50 from the middle, so the first drag ends outside it and the second
    // begins outside it. Neither is a click.
    Finger::Drag(MIDDLE, MIDDLE + Vec2(200, 0));
    Finger::Drag(MIDDLE + Vec2(200, 0), MIDDLE);
    button.SetInteractable(false);
    Finger::TapAt(MIDDLE);
    button.SetInteractable(true);
    // A canvas with a higher order lies in front, and its cover takes the tap before the button
    // can.
    Box(Object::Create("Front").Add<Canvas>(1).Self(), "Cover", {0, 0}, CANVAS_SIZE).catchesPointer = true;
    Finger::TapAt(MIDDLE);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, AButtonMayBeDestroyedByItsOwnClickOrUnderTheFinger) {
    Button& button = CountedButton(canvas, {0, 0});
    // The counting listener was added first, so the click is counted before this one destroys the
    // button.
    button.onClick.Add(&button, [&] { button.Self().DestroyNow(); });
    Finger::Tap("Button");

    Object& second = CountedButton(canvas, {0, 0}).Self();
    Input::PressPointer(MIDDLE);
    Step();
    // The button is gone between press and release, so the release must find no target and the
    // count stays at 1.
    second.DestroyNow();
    Input::ReleasePointer(MIDDLE);
    Step(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, NestedScrollViewsShareDragsByDirectionAndCancelTheClick) {
    ScrollView& strip = Scroll(canvas, ScrollView::Kind::HorizontalStrip, {2000, 400});
    ScrollView& list = Scroll(strip.content->Self(), ScrollView::Kind::VerticalList, {400, 1000});
    // The content's centre lies 300 below the view's centre, so this button sits exactly in the
    // middle of the view. The next one ends up 400 below the middle, outside the 200 the view
    // shows.
    const Button& button = CountedButton(list.content->Self(), {0, 300});
    const Button& clipped = CountedButton(list.content->Self(), {0, -100});
    EXPECT_FALSE(Finger::CanReach(clipped.Self()));

    // Mostly sideways movement goes to the outer strip, though the finger is on the inner list,
    // which stays at 0.
    Finger::Drag(MIDDLE, MIDDLE + Vec2(-60, 5));
    EXPECT_NEAR(strip.content->AnchoredPosition().x, -60, 0.1f);
    EXPECT_EQ(list.content->AnchoredPosition().y, 0);

    // The strip has shifted by -60, so this drag is purely vertical and belongs to the list. It
    // begins on the button, and turning into a drag is what cancels the click.
    Finger::Drag(Finger::CenterOf(button.Self()), MIDDLE + Vec2(-60, 500), 3);
    RunFor(2);
    EXPECT_EQ(list.content->AnchoredPosition().y, 600) << "glides to the end and no further";
    EXPECT_NEAR(strip.content->AnchoredPosition().x, -60, 0.1f);
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetsTest, LayoutsSkipHiddenChildrenAndSettleInOneFrame) {
    auto& column = Box(canvas, "Column", {0, 0}, {330, 0}).Self().Add<StackLayout>(StackLayout::Kind::Column);
    auto& grid = Box(column.Self(), "Grid", {0, 0}, {330, 0}).Self().Add<GridLayout>();
    column.fitsContent = grid.fitsContent = true;
    grid.spacing = 10;
    // Child 1 is hidden, which leaves four cells.
    for (int i = 0; i < 5; ++i) Box(grid.Self(), std::to_string(i), {0, 0}, {1, 1}).Self().SetActive(i != 1);
    const RectTransform& footer = Box(column.Self(), "Footer", {0, 0}, {50, 40});
    Step();

    // Three cells fit across 330, so four need two rows: 100 + 10 + 100 = 210, plus 40 for the
    // footer.
    EXPECT_EQ(column.GetRect().Size().y, 250);
    // Child 4 is the fourth visible one and opens the second row. Had the hidden child kept its
    // cell, it would stand in the middle column.
    EXPECT_THAT(grid.Self().Find("4")->LocalPosition(), IsNear({-110, -55, 0}));
    EXPECT_THAT(footer.Self().LocalPosition(), IsNear({0, -105, 0}));
}

TEST_F(WidgetsTest, TheJoystickFollowsTheFingerAndLetsGoWhenHidden) {
    auto& stick = Box(canvas, "Stick", {0, 0}, {600, 600}).Self().Add<Joystick>("Movement");
    stick.base = &Box(stick.Self(), "Base", {0, -100}, {200, 200});
    stick.knob = &Box(stick.base->Self(), "Knob", {0, 0}, {80, 80});

    Input::PressPointer(MIDDLE);
    Step(2);
    // The base was 100 below the finger; a distance of 0 means it moved to where the finger went
    // down.
    EXPECT_EQ(stick.DistanceFromCenter(), 0);
    Input::MovePointer(MIDDLE + Vec2(300, 400));
    Step();
    // The drag of (300, 400) is 500 long, past the edge of the base, so the axes are cut to length
    // 1: (0.6, 0.8).
    EXPECT_LT(Length(Joystick::Find("Movement")->Axes() - Vec2(0.6f, 0.8f)), 1e-3f);

    // The pointer is never released here, so hiding must itself end the hold and put the base
    // back.
    stick.Self().SetActive(false);
    stick.Self().SetActive(true);
    Step();
    EXPECT_EQ(stick.DistanceFromCenter(), 0);
    EXPECT_EQ(stick.base->AnchoredPosition(), Vec2(0, -100));
}

TEST_F(WidgetsTest, AnInputFieldTakesTextOnlyWhileItHasTheKeyboard) {
    auto& field = Box(canvas, "Field", {0, 0}, {300, 80}).Self().Add<InputField>();
    Input::TypeText("early");
    Step();
    Finger::Tap("Field");
    Input::TypeText("a한글");
    // Backspace removes one whole character, though the last one takes three bytes in UTF-8.
    Finger::Press(Key::Backspace);
    // A tap outside the field takes the keyboard away, so the text typed next is dropped.
    Finger::TapAt({10, 10});
    Input::TypeText("late");
    Step();
    EXPECT_EQ(field.GetText(), "a한");
}

TEST_F(WidgetsTest, TextWrapsAtSpacesShrinksToFitAndHidesOnlyRealTags) {
    Font font;
    TextLayout layout;
    const auto lines = [&](std::string_view text, float width) {
        layout.Build(font, text, {.fontSize = 20, .wrapWidth = width});
        EXPECT_LE(layout.Size().x, width);
        // Height divided by the height of one line gives the number of lines.
        return RoundToInt(layout.Size().y / (20 * Font::LINE_HEIGHT));
    };
    EXPECT_EQ(lines("hello wide world", 500), 1);
    EXPECT_EQ(lines("hello wide world", 110), 2);
    // Text without spaces breaks between characters: seven of them, three to a line, need three
    // lines.
    EXPECT_EQ(lines("가나다라마바사", 60), 3);
    // An empty line counts, but a line break at the very end adds none.
    EXPECT_EQ(lines("one\n\nthree\n", 500), 3);

    lines("a<color='#FF0000'>b</color><color=x>\xE2", 500);
    // The valid tag pair disappears and leaves a and b. The tag with a bad colour stays as nine
    // plain characters, and the cut-off byte becomes one replacement character, 12 together.
    ASSERT_EQ(layout.Characters().size(), 12u);
    EXPECT_EQ(layout.Characters()[1].color, RED);
    EXPECT_EQ(layout.Characters()[2].color, std::nullopt);
    EXPECT_EQ(layout.Characters().back().code, U'\uFFFD');

    auto& text = Box(canvas, "Text", {0, 0}, {150, 40}).Self().Add<Text>();
    text.SetText("rather too long");
    EXPECT_LT(text.FittedFontSize(), text.FontSize());
    EXPECT_LE(text.TextSize().x, 150);
}

TEST_F(WidgetsTest, TypedTextNeverSplitsATagOrACharacter) {
    auto& text = Box(canvas, "Text", {0, 0}, {300, 40}).Self().Add<Text>();
    // Four visible characters share the second, so half of it shows two. Tags take no time and
    // appear whole, even while the closing one has yet to come.
    Tweens::TypeText(text, "가<color=#FF0000>나다</color>라", 1).SetEase(Ease::Linear);
    RunFor(0.5f);
    EXPECT_EQ(text.GetText(), "가<color=#FF0000>나");
    RunFor(0.6f);
    EXPECT_EQ(text.GetText(), "가<color=#FF0000>나다</color>라");
}

TEST_F(WidgetsTest, DrawsRealPixelsClippedTintedAndBatched) {
    Box(canvas, "Back", {0, 0}, CANVAS_SIZE).Self().Add<Image>().color = BLUE;
    RectTransform& window = Box(canvas, "Window", {0, 300}, {100, 100});
    window.clipsChildren = true;
    window.tint.a = 0.5f;
    Box(window.Self(), "Red", {0, 0}, {300, 300}).Self().Add<Image>().color = RED;
    Box(canvas, "Panel", {0, 0}, {600, 200}).Self().Add<Image>().sprite = Sprite("ui/panel");
    auto& text = Box(canvas, "Text", {0, -300}, {700, 100}).Self().Add<Text>();
    text.SetFontSize(48);
    text.SetText("<color=#00FF00>Drav</color> 회오리 旋风 jÅg");
    text.outline = 3;

    const Bitmap picture = Finger::Capture("widgets");
    // Red at half opacity over blue gives about 128. The window is 300 above the middle, at row
    // 640 - 300 = 340.
    EXPECT_NEAR(picture.At(360, 340).r, 128, 2);
    // This pixel is 60 right of the window's centre. The red box reaches 150, but the window clips
    // it at 50.
    EXPECT_EQ(picture.At(420, 340), (Pixel{0, 0, 255, 255})) << "clipped";
    EXPECT_EQ(picture.At(360, 640), (Pixel{0x1b, 0x22, 0x38, 255}));
    // The panel's rectangle begins at (60, 540), so this pixel is inside it, yet the rounded
    // corner leaves the back visible.
    EXPECT_EQ(picture.At(61, 541), (Pixel{0, 0, 255, 255})) << "the corner stays round";
    for (const Pixel ink : {Pixel{0, 255, 0, 255}, Pixel{255, 255, 255, 255}, Pixel{0, 0, 0, 255}}) {
        EXPECT_GT(std::ranges::count(picture.pixels, ink), 300);
    }
    // Three images and a text in three draw calls means that at least two of them share one.
    EXPECT_EQ(Screen::Current()->DrawCalls(), 3);
}

TEST_F(WidgetsTest, AFrameThatOverflowsTheAtlasIsStillDrawnWhole) {
    // Eight discs of different sizes are meant to overfill the atlas within one frame.
    for (int size = 640; size < 720; size += 10) {
        Box(canvas, "Disc", {0, 0}, Vec2(size)).Self().Add<Image>().sprite = Sprite("ui/circle");
    }
    Box(canvas, "Missing", {0, 0}, {50, 50}).Self().Add<Image>().sprite = Sprite("nowhere");
    // The disc of size 690 ends 345 from the centre, so only the last two, of 700 and 710, can
    // colour this pixel.
    EXPECT_EQ(Finger::Capture().At(360 + 349, 640), (Pixel{255, 255, 255, 255}));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("sprites/nowhere.svg")));
}

}  // namespace
}  // namespace drav
