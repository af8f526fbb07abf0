#pragma once

#include "engine/ui/widgets_fwd.h"
#include "foundation/singleton.h"

#include <chrono>
#include <map>
#include <optional>

namespace drav {

/// The currency bar. A change shows beside its counter a second later, and then the counter rolls to the new value.
class UITopBar : public MonoSingleton<UITopBar> {
public:
    void OnClickTopEnergy();
    void OnClickTopCoin();
    void OnClickTopJewel();

    /// Sends `count` copies of the icon, one a frame, from the button pressed last to the counter of a `CurrencyKind`.
    /// Any component may run it; it ends with the bar.
    Routine MoveCurrency(Template icon, int kind, int count);

    // Set by the scene.
    Ref<Text> _energyCount, _coin, _jewel;
    Ref<Text> _energyNextTime;
    Ref<Object> _energyEndPos, _coinEndPos, _jewelEndPos;
    Ref<Text> _addedEnergyText, _addedCoinText, _addedJewelText;

private:
    void OnStart() override;

    void OnUpdateEnergyCount(int count);
    void UpdateCoin(int coin);
    void UpdateJewel(int jewel);
    void OnUpdateEnergyTime(std::chrono::seconds remaining);

    void ShowValue(Text& counter, Text& changeText, std::optional<int>& shown, int value, bool chimes);

    // The values last announced; none before the first.
    std::optional<int> _oldEnergy, _oldCoin, _oldJewel;
    /// The local height of each change text as the scene placed it, before its first rise.
    std::map<const Object*, float> _changeRestHeights;
};

}  // namespace drav
