#pragma once

#include "player/game_protocol.h"
#include "screens/equipment/item_reveal_popup.h"

#include <array>

namespace drav {

class Animator;
struct AnimatorController;

/// Plays a chest's opening, presents the item, and offers to open another.
class Popup_BoxGacha : public ItemRevealPopup {
public:
    void Init(const ItemData& cell, ChestKind chest);

    void OnAniEvent_BeginOpenBox();
    void OnAniEvent_EndOpenBox();

    void OnClickSkip();
    /// Never free: it takes a key, or jewels when there is none.
    void OnClickReGacha();
    /// Refused until the opening is over.
    void OnClose() override;

    // Set by the scene.
    Ref<Animator> _boxAnim;
    /// These two are by `ChestKind` - 1.
    std::array<std::shared_ptr<const AnimatorController>, 2> _typeBoxAnim;
    std::array<Ref<Object>, 2> _keyIcon;
    /// The price of opening again: in keys, then in jewels.
    std::array<Ref<Object>, 2> _boxIcon;
    Ref<Text> _txtKeyCount, _txtPrice;
    Ref<Object> _goExplaion, _exitBtn, _reGachaBtn, _skipBtn;

private:
    void OnStart() override;

    void ShowResult(bool show);
    // Each shows the price of opening its chest again, and tells the shop how that is paid.
    void Nomal();
    void Epic();
    ChestPayment ShowPrice();
    void ReNomalGacha();
    void ReEpicGacha();
    void OpenAgain(ChestPayment payment);
    void SetDoing(bool doing);
    Routine AllowLeavingLater();

    ChestKind _boxType = ChestKind::Normal;
    bool _isDoing = false;
};

}  // namespace drav
