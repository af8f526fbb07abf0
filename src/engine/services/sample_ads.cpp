/*
 * Builds and times the sample ads. `Load` waits as long as the id's behaviour says and then
 * answers, while `Show` waits one frame and either reports a failure or puts a `FullScreenView` on
 * a canvas of its own. That view reports clicks, the earned reward and the closing through the
 * callbacks of its `Showing`. Banners work apart from this: each `SampleBanner` owns a canvas and
 * destroys it at its end.
 */
#include "engine/services/sample_ads.h"

#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace drav {
namespace {

constexpr int BANNER_ORDER = 900;
constexpr int FULL_SCREEN_ORDER = 1000;
constexpr Color BACKDROP = Color::Hex(0x101828);
constexpr Color POSTER = Color::Hex(0x1f7a8c);
constexpr Color HIGHLIGHT = Color::Hex(0xffd23e);
constexpr Color MUTED = Color::Hex(0xc8d4e6);

/// Ads speak the device's language, whatever the game is set to.
const char* Localised(const char* english, const char* korean) {
    return Device::Language() == SystemLanguage::Korean ? korean : english;
}

const char* SampleMark() {
    return Localised("SAMPLE AD", "샘플 광고");
}

// Adds a child with one component of type `T` and returns that component, for the caller to fill
// in.
template <class T>
T& AddPart(Object& parent, std::string name, Vec2 position, Vec2 size) {
    T& part = parent.AddChild(std::move(name)).Add<T>();
    part.GetRect().SetSize(size);
    part.GetRect().SetAnchoredPosition(position);
    return part;
}

// Returns the object rather than the image, so that callers can hang a button or further parts on
// it.
Object& AddPicture(Object& parent, std::string name, Vec2 position, Vec2 size, const char* sprite, Color color) {
    Image& image = AddPart<Image>(parent, std::move(name), position, size);
    image.sprite = Sprite(sprite);
    image.color = color;
    return image.Self();
}

Text& AddText(Object& parent, Vec2 position, Vec2 size, const char* words, float fontSize, Color color) {
    Text& text = AddPart<Text>(parent, "Text", position, size);
    text.SetText(words);
    text.SetFontSize(fontSize);
    text.color = color;
    return text;
}

class FullScreenView : public Component {
public:
    explicit FullScreenView(SampleAds::Showing showing) : _showing(std::move(showing)) {}

private:
    void OnAwake() override {
        Object& backdrop = AddPicture(Self(), "Backdrop", {0, 0}, CANVAS_SIZE, "", BACKDROP);
        // The backdrop has the size of the canvas, so presses beside the poster and the close
        // button end here and not in the game.
        RectTransform::Of(backdrop).catchesPointer = true;

        Object& poster = AddPicture(backdrop, "Poster", {0, 30}, {600, 720}, "ui/round", POSTER);
        poster.Add<Button>().onClick.Add(_showing.clicked);
        AddPicture(poster, "Glow", {0, 120}, {520, 520}, "ui/glow", WHITE.WithAlpha(0.35f));
        AddPicture(poster, "Icon", {0, 120}, {260, 260}, "icons/ad", WHITE);
        AddText(poster, {0, -110}, {540, 90}, SampleMark(), 68, HIGHLIGHT);
        AddText(poster, {0, -230}, {500, 110},
                Localised("Nothing is advertised here, and nothing leaves this device.",
                          "실제 광고가 아니며, 어떤 정보도 기기 밖으로 나가지 않습니다."),
                28, WHITE);

        Object& close = AddPicture(backdrop, "Close", {290, 570}, {88, 88}, "ui/circle", WHITE.WithAlpha(0.2f));
        close.Add<Button>().onClick.Add(this, &FullScreenView::Close);
        AddPicture(close, "Icon", {0, 0}, {48, 48}, "icons/close", WHITE);

        // The services' phase comes before the game reads its keys.
        Engine::Current().On(Phase::Services).Add(this, [this] {
            if (Input::TakeKey(Key::Escape)) Close();
        });
        // Only a rewarded ad has a status line and a countdown; an interstitial has neither.
        if (_showing.rewarded) StartRoutine(CountDown(&AddText(backdrop, {0, -430}, {640, 110}, "", 36, MUTED)));
    }

    Routine CountDown(Ref<Text> status) {
        // With `REWARD_SECONDS` at 3 the line reads 3, 2 and 1 for a real second each, and the
        // reward is paid after that.
        for (int left = SampleAds::REWARD_SECONDS; left > 0; --left) {
            // The format is chosen while running, which `fmt::runtime` allows at the price of the
            // compile-time check. Both wordings must therefore keep a placeholder that fits one
            // whole number.
            status->SetText(fmt::format(fmt::runtime(Localised("Reward in {}", "보상까지 {}초")), left));
            co_await RealSeconds(1);
        }
        status->SetText(Localised("Reward earned!\nClose the ad to collect it.", "보상 획득!\n광고를 닫고 받으세요."));
        status->color = HIGHLIGHT;
        // Called while the ad is still open, so `paid` is heard before `closed`.
        _showing.paid();
    }

    void Close() {
        Self().DestroyNow();
        _showing.closed();
    }

    SampleAds::Showing _showing;
};

Object& CreateCanvas(std::string name, int order) {
    return Object::CreateHidden(std::move(name)).Add<Canvas>(order).Self();
}

}  // namespace

SampleAds& SampleAds::Instance() {
    Ref<SampleAds>& instance = Engine::Local<Ref<SampleAds>>();
    if (!instance) instance = &Object::CreateHidden("SampleAds").Add<SampleAds>();
    return *instance;
}

void SampleAds::Load(const std::string& id, Callback<bool> done) {
    // Raised before the behaviour is looked up, so a handler can still change how this very load
    // goes.
    LoadRequested(id);
    // `FinishLoad` takes the behaviour by value, so later changes do not touch a load that is
    // under way.
    StartRoutine(FinishLoad(BehaviourOf(id), std::move(done)));
}

void SampleAds::Show(Showing showing) {
    StartRoutine(Open(std::move(showing)));
}

// An entry for the id replaces the common behaviour whole. One that sets only `loadFails` still
// has the default `loadSeconds` of 0.4, whatever `behaviour` holds.
const SampleAds::Behaviour& SampleAds::BehaviourOf(const std::string& id) const {
    const auto special = behaviourById.find(id);
    return special == behaviourById.end() ? behaviour : special->second;
}

Routine SampleAds::FinishLoad(Behaviour how, Callback<bool> done) {
    co_await RealSeconds(how.loadSeconds);
    done(!how.loadFails);
}

Routine SampleAds::Open(Showing showing) {
    // Keeps `opened` and `failed` from being called inside `Show`.
    co_await NextFrame();
    // `showFails` is read only now, and an interstitial opens in spite of it.
    if (showing.rewarded && BehaviourOf(showing.id).showFails) {
        showing.failed();
    } else {
        // The view gets a copy, because `opened` is still called from this one.
        CreateCanvas("SampleAd", FULL_SCREEN_ORDER).Add<FullScreenView>(showing);
        showing.opened();
    }
}

SampleBanner::SampleBanner(Vec2 size, Callback<> clicked) : _canvas(&CreateCanvas("Banners", BANNER_ORDER)) {
    // Scales points to canvas units. A width of 728 is cut to 360 and fills the canvas; 300 takes
    // five sixths of it. The height is scaled alike but never cut.
    const Vec2 pixels = Vec2(std::min(size.x, FULL_WIDTH), size.y) * (CANVAS_SIZE.x / FULL_WIDTH);
    _banner = &AddPicture(*_canvas, "SampleBanner", {0, 0}, pixels, "", POSTER);
    _banner->Add<Button>().onClick.Add(std::move(clicked));
    AddText(*_banner, {0, 0}, pixels, SampleMark(), 44, HIGHLIGHT);
    SetVisible(false);
}

SampleBanner::~SampleBanner() {
    if (_canvas) _canvas->DestroyNow();
}

void SampleBanner::SetAnchor(Vec2 anchor) {
    RectTransform& rect = RectTransform::Of(*_banner);
    // Anchor and pivot are the same point, so the banner touches its edge or corner from within.
    rect.SetAnchors(anchor);
    rect.SetPivot(anchor);
}

}  // namespace drav
