/*
 * Fills the loot cells from an amount or an id. Gold only needs formatting, while items and stones
 * first look up their table rows and art, and log an error instead of showing a half-filled cell
 * when a lookup fails.
 */
#include "run/hud/acquired_cells.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tables/drav_res.h"
#include "tables/local_data_reader.h"
#include "tables/ui_text_localization.h"

namespace drav {

void UIAcquiredGold::Init(int amount) {
    _amount->SetText(fmt::format("x{}", amount));
}

void UIAcquiredItem::Init(int itemIndex, int grade) {
    const DravRes& art = *DravRes::Instance();
    const ItemInfo* info = LocalDataReader::GetItemInfoSpec(itemIndex, grade);
    const ItemList* row = info ? LocalDataReader::GetItemListSpec(info->ItemIdx) : nullptr;
    // Each lookup needs the row before it, so a miss anywhere ends as a null resource.
    const ItemResInfo* resource = row ? art.GetItemResourceInfo(row->Name) : nullptr;
    // This also shows a cell again that an earlier failed Init had hidden.
    Self().SetActive(resource != nullptr);
    if (!resource) return Log::Error("표시할 아이템 데이터가 없습니다. index : {}, grade : {}", itemIndex, grade);

    TextLocalizationUtil::SetLocalizeText(*_itemName, row->Name);
    _itemLevel->SetText("Lv1");
    _itemIcon->sprite = resource->_itemSprite;
    // Grades count from 1 and sprites from 0, so grade 3 takes sprite 2.
    _bgGrade->sprite = art._sprGrade.at(static_cast<std::size_t>(grade - 1));
}

void UIAcquiredStone::Init(int stoneType, int count) {
    const ReinForceInfo* resource = DravRes::Instance()->GetReinForceResourceInfo(stoneType);
    if (!resource) return Log::Error("강화 아이템 데이터가 없습니다.{}", stoneType);
    // Art is found by the bare type but the currency row by the id: type 3 reads row 23.
    const CurrencySpec* row = LocalDataReader::GetCurrencySpec(stoneType + ID_OFFSET);
    if (!row) return Log::Error("강화 아이템 스펙정보가 없습니다.{}", stoneType);

    _itemIcon->sprite = resource->_itemSprite;
    _itemCount->SetText(fmt::format("x{}", count));
    TextLocalizationUtil::SetLocalizeText(*_itemName, row->Name);
}

}  // namespace drav
