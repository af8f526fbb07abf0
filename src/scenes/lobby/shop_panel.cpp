/*
 * Builds the shop page, the chest popup and the energy popup. BuildShopPanel adds UIShopManager
 * and stacks headings, chest cards, a note and coin packs in one scrolling column, while the
 * helpers write the widgets straight into the manager's fields. The table CHESTS feeds both the
 * cards and the chest popup, so each kind of chest looks the same in both. Several widgets share
 * one place on purpose, and the components must keep just one of them visible.
 */
#include "engine/animation/animator.h"
#include "scenes/lobby/lobby_parts.h"
#include "screens/shop/popup_box_gacha.h"
#include "screens/shop/popup_energy.h"
#include "screens/shop/ui_shop_manager.h"

namespace drav::LobbyParts {
namespace {

using namespace Kit;

struct ChestLook {
    // `name` begins the names of the card, the base and the lid; `sprite` is also the stem of the
    // "_base" and "_lid" pictures, so those must exist for each chest.
    const char *name, *sprite, *key, *nameKey, *noteKey;
    Color light;
    /// What the free opening shows beside its label.
    const char* freeIcon;
};

// The popup's `_keyIcon` and `_typeBoxAnim` use the same order, normal before epic. Reordering the
// entries means reordering the animators too.
constexpr ChestLook CHESTS[] = {
    {"Normal", "shop/chest_normal", "icons/key_normal", "Shop_NormalChest", "Shop_ChestNote", LIME, "icons/ad"},
    {"Epic", "shop/chest_epic", "icons/key_epic", "Shop_EpicChest", "Shop_EpicChestNote", Color::Hex(0xdc82ff),
     "icons/star"},
};

// Goes from an amount's label to the object that holds label and icon, so that both can be shown
// or hidden together.
Object* PairOf(const Text* amount) {
    return amount->Self().Parent();
}

struct ChestCard {
    // References to fields of UIShopManager, through which one builder can fill either the normal
    // or the epic set. The initialisers in BuildShopPanel must keep this order, as four members
    // have the same type and a swap would still compile.
    Ref<Text>&timer, &spareKeys, &keys, &price;
    std::array<Ref<Object>, 3>& payments;
};

void BuildChestCard(Object* row, const ChestLook& look, Callback<> onClick, const ChestCard& widgets) {
    Image* card = Named(fmt::format("{}Chest", look.name), Card(row, Sized(330, 480)));
    Picture(card, At(0, 56, 320, 300), "ui/glow", look.light.WithAlpha(0.55f));
    Picture(card, At(0, 60, 240, 240), look.sprite);
    Effect(card, 0, 60, "UI_Twinkle");
    Label(card, At(0, 196, 296, 44), Loc(look.nameKey), 34);
    Label(card, At(0, -60, 300, 30), Loc(look.noteKey), 22, PALE);
    // The timer and the count of spare keys lie on the same spot, so only one of them may be
    // visible at a time.
    widgets.timer = Named("Timer", Amount(card, At(0, -98, 300, 36), "icons/clock", "", 24));
    widgets.spareKeys = Amount(card, At(0, -98, 300, 36), look.key, "", 24);

    Button* open = ThickButton(card, "Open", At(0, -168, 280, 96), Tone::Yellow, std::move(onClick));
    // The free label, the keys and the price all fill the face of one button. `payments` receives
    // their holders in the order free, keys, jewels, so that the button can show one way of
    // paying.
    const Text* free = Amount(open, FACE, look.freeIcon, Loc("Shop_Free"), 34);
    widgets.keys = Amount(open, FACE, look.key, "", 34);
    widgets.price = Amount(open, FACE, "icons/jewel", "", 34);
    widgets.payments = {Named("Free", PairOf(free)), Named("Keys", PairOf(widgets.keys)),
                        Named("Jewels", PairOf(widgets.price))};
}

void BuildCoinPacks(Object* row, UIShopManager& shop) {
    // The manager's array decides how many packs there are, and the pictures count from 1: index 0
    // uses "shop/coins_1". Three cards fill the row exactly, as 3 * 216 + 2 * 16 = 680.
    for (std::size_t i = 0; i < shop._btnCoin.size(); ++i) {
        Image* card = Named(fmt::format("CoinPack{}", i + 1), Card(row, Sized(216, 340)));
        Picture(card, At(0, 22, 210, 210), "ui/glow", GOLD.WithAlpha(0.35f));
        Picture(card, At(0, 26, 170, 170), fmt::format("shop/coins_{}", i + 1));
        shop._coinCnt[i] = Label(card, At(0, 130, 190, 44), "", 34, GOLD);
        // No click handler is given here; the manager gets the button through `_btnCoin`.
        shop._btnCoin[i] = ThickButton(card, "Buy", At(0, -106, 180, 88), Tone::Green);
        shop._coinPrice[i] = Amount(shop._btnCoin[i], FACE, "icons/jewel", "", 32);
    }
}

/// The names are those that the clip "chest_opening" moves.
void BuildOpening(Object& stage) {
    Object* chest = Box(stage, "Chest", At(0, -120, 400, 400));
    Named("Light", Picture(chest, At(0, 20, 760, 760), "ui/glow", Color::Hex(0xffe9a0, 0.8f)));
    Object* base = Box(chest, "Base");
    Object* lid = Box(chest, "Lid");
    // Parts for both chests are made and all hidden, so before an opening the base and the lid of
    // the right chest have to be switched on. Lids lie in front of bases because `Lid` was added
    // after `Base`.
    for (const ChestLook& look : CHESTS) {
        Hidden(Named(fmt::format("{}Base", look.name), Picture(base, Fill(), fmt::format("{}_base", look.sprite))));
        Hidden(Named(fmt::format("{}Lid", look.name), Picture(lid, Fill(), fmt::format("{}_lid", look.sprite))));
    }
    Hidden(Named("Opening", Effect(stage, 0, -90, "UI_ChestOpening")));
}

Popup_BoxGacha* BuildChestPopup(Object& popups) {
    Object& root = BuildRevealScreen(popups, "ChestPopup");
    auto& popup = root.Add<Popup_BoxGacha>();
    Object& stage = *Box(root, "Stage");
    BuildOpening(stage);
    // Must exist before the next call, which puts the name and the grade under it. It is a sibling
    // of the stage, so the texts can be hidden apart from the item.
    popup._goExplaion = Box(root, "Captions");
    BuildItemReveal(stage, *popup._goExplaion, 190, popup);

    popup._typeBoxAnim = {AnimatorController::Load("normal_chest"), AnimatorController::Load("epic_chest")};
    popup._boxAnim = &stage.Add<Animator>();
    // Turns the clip's events into calls by comparing their names; an event with another name is
    // ignored. Renaming one in the clip without changing it here would silently drop the call.
    popup._boxAnim->EventHandler.Add(&popup, [&popup](const AnimationEvent& event) {
        if (event.name == "OnAniEvent_BeginOpenBox") popup.OnAniEvent_BeginOpenBox();
        if (event.name == "OnAniEvent_EndOpenBox") popup.OnAniEvent_EndOpenBox();
    });

    popup._skipBtn = &TextButton(root, "Skip", At(0, -520, 240, 88), Tone::Blue, Loc("Shop_Skip"),
                                 {&popup, &Popup_BoxGacha::OnClickSkip})
                          ->Self();
    popup._exitBtn = &TextButton(root, "Close", At(-160, -290, 290, 130), Tone::Green, Loc("Lobby_Ok"),
                                 {&popup, &ItemRevealPopup::OnClickClose})
                          ->Self();
    Button* again =
        ThickButton(root, "Again", At(160, -290, 290, 130), Tone::Yellow, {&popup, &Popup_BoxGacha::OnClickReGacha});
    popup._reGachaBtn = &again->Self();
    Label(again, At(0, 28, 250, 40), Loc("Shop_Again"), 32);
    const Place price = At(0, -20, 250, 44);
    // The row of keys and the price in jewels share one place, and `_boxIcon` holds both holders
    // so that one can be chosen. The row has an icon for each kind of chest, of which only the
    // matching one should be active.
    Object* keys = Row(again, price, 8);
    for (std::size_t i = 0; i < std::size(CHESTS); ++i)
        popup._keyIcon[i] = &Picture(keys, Sized(42, 42), CHESTS[i].key)->Self();
    popup._txtKeyCount = Label(keys, Sized(0, 42), "", 30);
    // The label starts with no width and grows with its text, so the row can place icon and number
    // side by side whatever the number of digits.
    popup._txtKeyCount->SetFit(Text::Fit::GrowWidth);
    popup._txtPrice = Amount(again, price, "icons/jewel", "");
    popup._boxIcon = {Named("Keys", keys), Named("Jewels", PairOf(popup._txtPrice))};
    return &popup;
}

Template FlyingIcon(std::string name, std::string_view sprite) {
    // The lambda keeps only a view of `sprite` and runs each time the template is used, so the
    // characters must outlive the template. Literals do; a temporary string would not.
    return {std::move(name), [sprite](Object& icon) {
                Put(icon, Sized(64, 64));
                icon.Add<Image>().sprite = Sprite(sprite);
            }};
}

/// Returns the label of its amount.
Text* BuildEnergyOffer(Image* card, int bolts) {
    Picture(card, At(0, 50, 250, 250), "ui/glow", SKY.WithAlpha(0.5f));
    // The negative gap makes the bolts overlap: each starts 130 - 74 = 56 after the last, so three
    // take 130 + 2 * 56 = 242, about the width of the row.
    Object* row = Row(card, At(0, 50, 240, 130), -74);
    for (int i = 0; i < bolts; ++i) Picture(row, Sized(130, 130), "icons/energy");
    return Label(card, At(0, 156, 220, 56), "", 48, SKY);
}

}  // namespace

void BuildShopPanel(Object& panel, Object& popups) {
    auto& shop = panel.Add<UIShopManager>();
    Solid(panel, Fill(), BACKDROP);
    shop._scroll = Named("ShopList", ScrollColumn(panel, Fill(), 20));
    Object& list = shop._scroll->content->Self();
    // Ribbon gives back its label; the parent is the ribbon itself, which is the section that
    // stands in the list.
    const auto heading = [&](const char* key) { return Ribbon(list, Sized(400, 88), Loc(key))->Self().Parent(); };

    Object* chestHeading = heading("Shop_Chests");
    // The sections appear in the order in which they are added. With gaps they need at least 1180,
    // more than the panel's 1028, hence the scrolling.
    Object* chests = Row(list, Sized(680, 480), 20);
    BuildChestCard(
        chests, CHESTS[0], {&shop, &UIShopManager::OnCliCkNomalBox},
        {shop._txtNomalBoxTimer, shop._currentNomalKey, shop._txtNomalKey, shop._txtNomalPrice, shop._nomalBoxIcon});
    BuildChestCard(
        chests, CHESTS[1], {&shop, &UIShopManager::OnCliCkEpicBox},
        {shop._txtEpicBoxTimer, shop._currentEpicKey, shop._txtEpicKey, shop._txtEpicPrice, shop._epicBoxIcon});

    Object* jewels = &Well(list, Sized(680, 104))->Self();
    Picture(jewels, At(Anchor::LEFT, 62, 0, 72, 72), "icons/jewel");
    Paragraph(jewels, Fill(118, 12, 20, 8), Loc("Shop_JewelNote"), 24, PALE, Anchor::LEFT);

    Object* coinHeading = heading("Coin");
    BuildCoinPacks(Row(list, Sized(680, 340), 16), shop);

    // Keeps the order from top to bottom, so an index in `_trPn` stands for a fixed section. A new
    // section in between would shift those after it.
    for (Object* section : {chestHeading, chests, jewels, coinHeading})
        shop._trPn.emplace_back(&RectTransform::Of(*section));
    shop._popupGacha = &BuildChestPopup(popups)->Self();
    shop._coinPrefabs = FlyingIcon("FlyingCoin", "icons/coin");
    shop._energyPrefab = FlyingIcon("FlyingEnergy", "icons/energy");
}

Object* BuildEnergyPopup(Object& popups) {
    const Dialog dialog = Popup(popups, "EnergyPopup", {630, 520}, Loc("Energy"));
    auto& popup = dialog.root->Add<Popup_Energy>();
    // Shared by both cards so that their buttons line up.
    const Place buyButton = At(0, -134, 236, 96);

    Image* forAd = Card(dialog.window, At(-146, -18, 276, 416));
    popup._adEnergyCnt = BuildEnergyOffer(forAd, 1);
    popup._adEnergyPrice = Label(forAd, At(0, -58, 246, 32), "", 24, PALE);
    // This button is kept for the popup, while the one for jewels is only wired to its handler.
    popup._btnAdEnergy =
        ThickButton(forAd, "WatchAd", buyButton, Tone::Green, {&popup, &Popup_Energy::OnClickAdsGetEnergy});
    Amount(popup._btnAdEnergy, FACE, "icons/ad", Loc("Shop_WatchAd"));

    Image* forJewels = Card(dialog.window, At(146, -18, 276, 416));
    popup._jewelEnergyCnt = BuildEnergyOffer(forJewels, 3);
    Button* buy = ThickButton(forJewels, "Buy", buyButton, Tone::Yellow, {&popup, &Popup_Energy::OnClickGetEnergy});
    popup._jewelEnergyPrice = Amount(buy, FACE, "icons/jewel", "", 34);
    CloseButton(dialog.window, {&popup, &Popup_Energy::OnClickClose});
    return dialog.root;
}

}  // namespace drav::LobbyParts
