/*
 * Builds the top bar, the boss's bar, the notices and the pointers to things in the world. Each
 * builder lays out its pieces on the canvas and stores them in InGameUI or in a component of their
 * own, which then does the updating. The boss bar, the notices and the pointers start hidden,
 * while the top bar shows from the start.
 */
#include "combat/feedback/hp_bar.h"
#include "engine/render/world/camera.h"
#include "run/hud/bounce_transform.h"
#include "run/hud/in_game_top.h"
#include "run/hud/in_game_ui.h"
#include "run/hud/ui_navigation.h"
#include "scenes/run/hud_parts.h"

namespace drav::Hud {
namespace {

using namespace Kit;

constexpr int ENEMY_ICONS = 12;

// What AddCounter hands to BuildTopBar: the number to write and the icon's bounce, which InGameTop
// keeps in separate fields.
struct Counter {
    Text* amount;
    BounceTransform* bounce;
};

/// `right` is its right edge, from the bar's.
Counter AddCounter(Object& bar, const char* name, float right, float width, std::string_view icon) {
    // A place is given by its centre, hence the half width. The coins, with a right edge of -324
    // and a width of 170, are centred at -409. The stones' pill starts at -288, and the gap of 36
    // between them has room for the stones' icon, which sticks out 19 to the left of its pill.
    Image* pill =
        Picture(bar, At(Anchor::TOP_RIGHT, right - width / 2, -108, width, 44), "ui/round", INK.WithAlpha(0.75f));
    return {Named(name, Label(pill, Fill(44, 0, 10, 0), "0", 28, WHITE, Anchor::LEFT)),
            &Picture(pill, At(Anchor::LEFT, 8, 0, 54, 54), icon)->Self().Add<BounceTransform>()};
}

/// A round badge with an arrow that swings round it; returns the badge and the arrow's hub.
std::pair<RectTransform*, RectTransform*> AddPointer(Object& layer, const char* name, float size, std::string_view icon,
                                                     Color color) {
    Object* badge = Hidden(Box(layer, name, Sized(size, size)));
    // The hub has no size and sits at the badge's middle, so turning it carries the arrow round
    // the rim. For a badge of 42 the arrow's centre lies about 28.6 out and its inner edge about
    // 17, inside the radius of 21; the discs are added later and cover that part.
    Object* hub = Box(badge, "Arrow", Sized(0, 0));
    Picture(hub, At(size * 0.68f, 0, size * 0.55f, size * 0.55f), "icons/pointer", color);
    // The coloured disc is 3 smaller on each side than the dark one, which leaves a dark rim.
    Picture(Picture(badge, Fill(), "ui/circle", INK), Fill(3), "ui/circle", color);
    Picture(badge, Fill(size * 0.14f), icon);
    return {&RectTransform::Of(*badge), &RectTransform::Of(*hub)};
}

}  // namespace

void BuildTopBar(Object& canvas, InGameUI& ui) {
    Object& bar =
        Named("TopBar", Picture(canvas, At(Anchor::TOP, 0, -90, 720, 180), "ui/shade", INK.WithAlpha(0.7f)))->Self();
    auto& top = bar.Add<InGameTop>();
    IconButton(bar, "Pause", At(Anchor::TOP_LEFT, 60, -62, 88, 88), Tone::Blue, "icons/pause",
               {&ui, &InGameUI::OnClickPause});

    // The bar runs from 208 left of the middle to 340 right of it, clear of the pause button,
    // whose right edge is at 256 left. The boss's bar uses the same centre and width and so lines
    // up beneath.
    top._expSlider = Bar(bar, At(Anchor::TOP, 66, -48, 548, 40), LIME);
    top._playerLevel = Named("Level", Label(top._expSlider, Fill(), "Level 1", 28));
    top._expBounce =
        &Picture(top._expSlider, At(Anchor::LEFT, 0, 0, 62, 62), "icons/exp")->Self().Add<BounceTransform>();

    const Counter coins = AddCounter(bar, "Coins", -324, 170, "icons/coin");
    const Counter stones = AddCounter(bar, "Stones", -172, 116, "items/WeaponStone");
    const Counter equipment = AddCounter(bar, "Equipment", -20, 116, "icons/bag");
    top._coinAmount = coins.amount;
    top._coinBounce = coins.bounce;
    top._stoneAmount = stones.amount;
    top._stoneBounce = stones.bounce;
    top._equipmentAmount = equipment.amount;
    top._equipmentBounce = equipment.bounce;

    ui._stateCell = StateCell();
    ui._trStateCellParent = Column(canvas, At(Anchor::TOP_LEFT, 60, -430, 88, 600), 8);
}

void BuildBossBar(Object& canvas, InGameUI& ui) {
    Object* root = Hidden(Box(canvas, "BossBar", At(Anchor::TOP, 66, -174, 548, 38)));
    auto& bar = root->Add<HpBar>();
    bar._isFixedPosition = true;
    bar._slide = Bar(root, Fill(), CRIMSON);
    bar._text = Label(root, Fill(), "", 24);
    Picture(root, At(Anchor::LEFT, 0, 2, 64, 64), "icons/skull");
    ui._bossHp = &bar;
}

void BuildNotices(Object& canvas, InGameUI& ui) {
    ui._txtWave = Ribbon(canvas, At(0, BANNER_HEIGHT, 380, 88), "");
    // Ribbon returns its text, so the ribbon itself is the text's parent. That parent is what gets
    // hidden, named and animated; hiding the text alone would leave an empty ribbon in view.
    ui._trWave = Animated(Named("WaveBanner", Hidden(ui._txtWave->Self().Parent())), "banner");

    Image* band = Named("BossBanner", Hidden(Solid(canvas, At(0, 240, 720, 130), Color::Hex(0x4a0a14, 0.86f))));
    // The strips are centred on the band's upper and lower edges, so half of their 6 lies outside
    // it.
    for (const Vec2 edge : {Anchor::TOP, Anchor::BOTTOM}) Solid(band, At(edge, 0, 0, 720, 6), CRIMSON);
    for (const float x : {-270.0f, 270.0f}) Picture(band, At(x, 0, 96, 96), "icons/skull");
    Named("Words", Label(band, Sized(420, 110), Loc("Run_Boss"), 56, GOLD));
    ui._bossNotification = Animated(band, "boss_banner");

    // The notices take turns, so they share one place: below the hero, and above the finger of the fever lesson.
    const Place notice = At(0, -200, 620, 84);
    Image* fever = Named("FeverNotice", Hidden(Picture(canvas, notice, "ui/pill", INK.WithAlpha(0.8f))));
    Picture(fever, At(Anchor::LEFT, 52, 4, 72, 72), "icons/fever");
    Label(fever, Fill(96, 0, 28, 0), Loc("Run_FeverReady"), 30, GOLD);
    // `_txtFever` holds the whole plate and not its label, so showing it brings the icon and the
    // words along.
    ui._txtFever = Animated(fever, "banner");

    Image* ability = Named("AbilityNotice", Hidden(Picture(canvas, notice, "ui/pill", INK.WithAlpha(0.8f))));
    // This notice keeps two pointers: the paragraph, empty until words are written to it, and the
    // plate, which is shown and hidden.
    ui._txtSkillExplanat = Paragraph(ability, Fill(28, 4, 28, 4), "");
    ui._skillExplanat = Animated(ability, "banner");

    ui._buffUiCell = BuffCell();
    // The parent has no size, so it serves as a point 96 below the middle of the canvas.
    ui._trCellParent = Box(canvas, "BuffCells", At(0, -96, 0, 0));
}

void BuildNavigation(Object& canvas, InGameUI& ui, Camera& camera) {
    Object& layer = *Hidden(Box(canvas, "Navigation"));
    auto& navigation = layer.Add<UINavigation>();
    navigation._gameCamera = &camera;
    navigation._canvasRect = &RectTransform::Of(canvas);
    // The insets run left, top, right, bottom. The 190 at the top keeps the area below the top
    // bar, which is 180 high.
    navigation._drawArea = &RectTransform::Of(*Box(layer, "DrawArea", Fill(46, 190, 46, 50)));
    // The pointers are made in advance, which sets the limit at 12. Icon and arrow are appended in
    // the same pass, so the same index in both lists means the same pointer.
    for (int i = 0; i < ENEMY_ICONS; ++i) {
        const auto [icon, arrow] = AddPointer(layer, "EnemyPointer", 42, "icons/monster", CRIMSON);
        navigation._enemyIcons.emplace_back(icon);
        navigation._enemyArrow.emplace_back(arrow);
    }
    std::tie(navigation._doorIcon, navigation._doorArrow) = AddPointer(layer, "ExitPointer", 60, "icons/door", LIME);
    ui._uiNavigation = &navigation;
}

}  // namespace drav::Hud
