// The orders in which the equipment panel shows its cells. Every sort is stable.

#include "player/drav_data.h"
#include "screens/equipment/item_data.h"
#include "screens/equipment/popup_fusion.h"
#include "screens/equipment/ui_equip_manager.h"
#include "screens/lobby/lobby_common.h"

#include <map>

namespace drav {
namespace {

// The item record's `sort`. Any other value counts as by grade.
constexpr int BY_LEVEL = 1;
// OnClickSort writes nothing but these two values, so a record that holds some other number is
// shown by grade and goes to level on the first click.
constexpr int BY_GRADE = 2;

constexpr int COPIES_TO_FUSE = 3;

/// Tells which cells have enough copies, worn ones included, to be fused.
class FusionTally {
public:
    // Index and grade together form the key, so two cells of an item at grade 1 and one at grade 2
    // give tallies of 2 and 1, and neither kind can be fused.
    explicit FusionTally(const std::vector<Ref<ItemData>>& cells) {
        for (const ItemData* cell : cells) ++_copies[{cell->_idx, cell->_grade}];
    }

    // Ask only about cells of the counted list whose grade has not changed since: `at` throws for
    // a pair that was not tallied.
    bool CanFuse(const ItemData& cell) const {
        return cell._grade != _topGrade && _copies.at({cell._idx, cell._grade}) >= COPIES_TO_FUSE;
    }

private:
    std::map<std::pair<int, int>, int> _copies;
    int _topGrade = LocalDataReader::MaxGrade();
};

/// Makes the cell the last child of `parent`.
void MoveTo(const ItemData& cell, Object& parent) {
    cell.Self().SetParent(&parent);
    cell.Self().SetSiblingIndex(parent.Children().size());
    cell.Self().ResetLocalTransform();
}

bool IsSortedByLevel() {
    return ItemsRecord().sort == BY_LEVEL;
}

}  // namespace

// Unlike ItemSort, this also renews the label and saves, but leaves the fusion notice and the
// count as they are.
void UIEquipManager::InItItemSort() {
    SetLocalizeText(*_txtSort, IsSortedByLevel() ? "89" : "88");
    IsSortedByLevel() ? LevelSort() : GradeSort();
    DravData::Instance()->SaveItems();
}

void UIEquipManager::OnClickSort() {
    // Has to change first, because InItItemSort reads the record for the label, the order and the
    // save.
    ItemsRecord().sort = IsSortedByLevel() ? BY_GRADE : BY_LEVEL;
    RemoveRingBtn();
    InItItemSort();
}

void UIEquipManager::ItemSort() {
    IsSortedByLevel() ? LevelSort() : GradeSort();
    FusionNoti();
    UpdateInventoryCount();
}

void UIEquipManager::GradeSort() {
    // The sort is ascending, so negation puts high values first: grade 3 level 5 ranks {-3, -5,
    // pos} and precedes grade 3 level 2 with {-3, -2, pos}.
    SortBy([](const Record& item) { return std::array{-item->grade, -item->level, item->pos}; });
}

void UIEquipManager::LevelSort() {
    SortBy([](const Record& item) { return std::array{-item->level, -item->grade, item->pos}; });
}

void UIEquipManager::SortBy(std::array<int, 3> (*rank)(const Record&)) {
    std::ranges::stable_sort(DravData::Instance()->Inventory(), {}, rank);
    // Unworn cells move to the front, and `worn` is the rest. The next sort ends where `worn`
    // begins, so worn cells keep their order among themselves.
    const auto worn = std::ranges::stable_partition(_myCellList, [](const ItemData* cell) { return !cell->_isEquip; });
    std::ranges::stable_sort(_myCellList.begin(), worn.begin(), {},
                             [&](const ItemData* cell) { return rank(cell->_invenData); });
    ResetItemCell();
}

void UIEquipManager::ResetItemCell() {
    // All into the grid first, so that a ring is not kept out of its slot by the cell that is leaving it.
    for (const ItemData* cell : _myCellList) MoveTo(*cell, *_cellParents);
    for (ItemData* cell : _myCellList) {
        // A cell that is not worn gets position 0 and stays in the grid. A first-ring position may
        // come back as the second slot, depending on the rings placed earlier in this loop.
        const Slot slot = InitEquip(cell->_invenData->pos, cell->_isEquip);
        if (slot.position != 0 && slot.object) {
            MoveTo(*cell, *slot.object);
            // Behind the equip effect.
            cell->Self().SetSiblingIndex(0);
        }
        cell->ViewEquipText(false);
        cell->UpdateEquipIcon();
        cell->ViewLockImg(false);
        cell->_noticeIcon->SetActive(false);
    }
}

void UIEquipManager::MoveItemCell() {
    SortFusion();
    for (ItemData* cell : _myCellList) {
        MoveTo(*cell, *_scUiFusion->_trCellParent);
        cell->ViewEquipText(true);
        cell->ViewLockImg(false);
    }
}

void UIEquipManager::SortFusion() {
    CheckFusion();
    std::ranges::stable_sort(_myCellList, {}, [](const ItemData* cell) {
        // False sorts before true, hence the negations: fusible cells lead, then high grades.
        // Within one item and grade the worn copy comes first, then the highest level.
        return std::tuple(!cell->_isFusionPossible, -cell->_grade, cell->_idx, !cell->_isEquip, -cell->Level(),
                          cell->_invenData->pos);
    });
}

// Must run before SortFusion sorts, since it sets the flag that leads the sort key. The tally is
// complete before the first cell is judged.
void UIEquipManager::CheckFusion() {
    const FusionTally tally(_myCellList);
    for (ItemData* cell : _myCellList) {
        cell->_isFusionPossible = tally.CanFuse(*cell);
        cell->UpdateFusionIcon();
        cell->NewIconFalse();
    }
}

// Answers from a fresh tally and leaves the cells' flags and icons alone, so the notice can be
// renewed without opening the fusion list. An empty list gives false.
bool UIEquipManager::InitCheckFusion() const {
    const FusionTally tally(_myCellList);
    return std::ranges::any_of(_myCellList, [&](const ItemData* cell) { return tally.CanFuse(*cell); });
}

void UIEquipManager::FusionNoti() {
    _fusionNoti->SetActive(InitCheckFusion());
}

}  // namespace drav
