#pragma once

#include "run/hud/run_popup.h"

namespace drav {

class SelectCell;

/// Stops the run, and lists the abilities learned and the loot collected so far.
class UIPause : public LootPopup {
public:
    void Show();
    void OnClose() override;
    void OnClickClose() { OnClose(); }

    // Set by the scene.
    Ref<Object> _skillParent;
    Template _skillCellPrefab;
    /// Shown until the first ability is learned.
    Ref<Object> _noSkills;

private:
    std::vector<Ref<SelectCell>> _selectCell;
};

}  // namespace drav
