/*
 * Fills a cell from the key in `_explanation`, which must be set before either method is called.
 */
#include "run/hud/select_cell.h"

#include "engine/ui/image.h"
#include "run/hud/in_game_ui.h"
#include "tables/drav_res.h"
#include "tables/localization_manager.h"
#include "tables/ui_text_localization.h"

namespace drav {

void SelectCell::Init(int index) {
    TextLocalizationUtil::SetLocalizeText(*_txtExplanate, _explanation);
    // An index without a buff row leaves the icon as it was.
    if (const BuffInfo* art = DravRes::Instance()->GetBuffResourceInfo(index)) _icon->sprite = art->_itemSprite;
}

void SelectCell::SetExpalant() const {
    InGameUI::Instance()->SkillExplanationHandler(LocalizationManager::Instance()->GetText(_explanation + "_Ex"));
}

}  // namespace drav
