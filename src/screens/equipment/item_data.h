#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "engine/ui/widgets_fwd.h"
#include "screens/equipment/equip_type.h"

namespace drav {

struct InventoryItemData;
struct ItemInfo;
struct ItemList;

/// The cell of one item: its table values, its record, and the marks on its picture. Popups are opened with a cell.
class ItemData : public Component {
public:
    void SetInit(const ItemInfo& info, const ItemList& item, Sprite sprite, std::shared_ptr<InventoryItemData> record,
                 bool isEquip);
    /// Makes this a bare picture of another cell, with no marks.
    void ShowCopyOf(const ItemData& cell);
    /// Takes the values of the grade that `info` describes.
    void SetGrade(const ItemInfo& info);
    void GetSubItemData();

    int Level() const;
    bool IsAtMaxLevel() const { return Level() >= _maxLevel; }
    /// The first main option's value at the item's level.
    std::string UpdateTextMainValue() const;

    void TxtLevelUpdate(int level);
    void ChangeItemImage();
    void ChangeGradeSprite();
    void UpdateReinforceIcon();
    /// The "new" mark, and the mark of an item whose slot is empty.
    void UpdateEquipIcon();
    void UpdateFusionIcon() { _noticeIcon->SetActive(_isFusionPossible); }
    void NewIconFalse();

    /// On, it shows the label if the item is worn; off, it also clears the selection.
    void ViewEquipText(bool view);
    void ViewEquip(bool view) { _goEquipText->SetActive(view); }
    void ViewSelectImg(bool view) { _imgSelect->SetActive(view); }
    void ViewLockImg(bool view) { _imgLock->SetActive(view); }
    void ViewFusionDimmed(bool view) { _imgFusionDimmed->SetActive(view); }

    // From the tables.
    EquipType _equipType = EquipType::Weapon;
    int _idx = 0;
    /// The key of its name and of its art.
    std::string _name;
    int _type = 0;
    int _grade = 0;
    int _maxLevel = 0;
    float _incValue = 0;
    int _mainOption1 = 0, _mainOption2 = 0, _mainOption3 = 0;
    float _mOValue1 = 0, _mOValue2 = 0, _mOValue3 = 0;
    /// 0 for none.
    int _subOption1 = 0, _subOption2 = 0, _subOption3 = 0;
    Sprite _itemSprite;

    /// The very record that the player-state manager's lists hold.
    std::shared_ptr<InventoryItemData> _invenData;
    bool _isEquip = false;
    bool _isFusionPossible = false;
    bool _isFusionSlotEquip = false;
    int _fusionEquipSlotNum = 0;
    /// On a copy in a fusion slot: the cell that it stands for.
    Ref<ItemData> _slotItemData;

    // Set by the template.
    Ref<Image> _imgItem, _imgGrade;
    Ref<Text> _txtLevel;
    Ref<Object> _goEquipText, _imgSelect, _imgLock, _imgFusionDimmed;
    Ref<Object> _equpIcon, _newIcon, _noticeIcon, _reinforceIcon;
    /// Covers a worn ring while the player chooses which one a third replaces.
    Ref<Button> _btnRing;
};

}  // namespace drav
