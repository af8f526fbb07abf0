/*
 * Turns an item's numbers into the texts, colours and sprites that the equipment screens share.
 * Lookups that find nothing give null, an empty sprite or an empty string, so an unknown grade or
 * option shows as nothing. OptionLines joins the option texts, and each line brings its own line
 * break.
 */
#include "screens/equipment/item_presentation.h"

#include "screens/equipment/item_data.h"
#include "screens/lobby/lobby_common.h"
#include "tables/drav_res.h"

namespace drav {
namespace {

// Ordered by grade, with grade 1 at index 0. Each entry holds the front colour, the back colour
// and the text key of the grade's name.
constexpr GradeStyle GRADE_STYLES[] = {
    {Color::Hex(0x4b566e), Color::Hex(0x8893ab), "80"}, {Color::Hex(0x006e12), Color::Hex(0x00a61a), "81"},
    {Color::Hex(0x003db8), Color::Hex(0x0094fd), "82"}, {Color::Hex(0x731dc0), Color::Hex(0xb900ff), "83"},
    {Color::Hex(0xeb6100), Color::Hex(0xff8900), "84"},
};

/// The main options that the table holds as fractions and the player reads as percentages.
constexpr int PERCENT_MAIN_OPTIONS[] = {46, 57, 58, 59};
/// The one sub option that is not a percentage.
constexpr int FLAT_SUB_OPTION = 20;

// The line break belongs to the line, so a missing option leaves no blank row when the lines are
// joined.
std::string OptionLine(int option, std::string value) {
    const ItemOption* row = LocalDataReader::GetItemOptionSpec(option);
    return row ? TextLocalizationUtil::Fill(Localized(row->LocalCode), {std::move(value)}) + "\n" : "";
}

}  // namespace

const GradeStyle* StyleOfGrade(int grade) {
    return grade >= 1 && grade <= std::ssize(GRADE_STYLES) ? &GRADE_STYLES[grade - 1] : nullptr;
}

Sprite GradeBackground(int grade) {
    const std::vector<Sprite>& backgrounds = DravRes::Instance()->_sprGrade;
    return grade >= 1 && grade <= std::ssize(backgrounds) ? backgrounds[grade - 1] : Sprite();
}

bool IsRingPosition(int position) {
    return position == EquipPos::RING || position == EquipPos::SECOND_RING;
}

// Counts worn items by the position in their records, not by their kind.
bool AreBothRingsWorn() {
    return std::ranges::count_if(DravData::Instance()->Equipment(), IsRingPosition, &InventoryItemData::pos) >= 2;
}

int GetReinForceCountData(int itemKind) {
    return StoneCount(UserRecord(), itemKind);
}

Sprite StoneSprite(int itemKind) {
    const ReinForceInfo* art = DravRes::Instance()->GetReinForceResourceInfo(StoneTypeOf(itemKind));
    return art ? art->_itemSprite : Sprite();
}

std::string MainValueText(float base, float increment, int level) {
    // Levels 0 and 1 both show the base value, and growth starts at level 2. With base 10 and
    // increment 2.5, level 4 gives 10 + 2.5 * 3 = 17.5.
    return NumberText(level < 2 ? base : base + increment * static_cast<float>(level - 1));
}

std::string SubOptionLine(int option) {
    const ItemOption* row = LocalDataReader::GetItemOptionSpec(option);
    // The row is checked before its value is read. A value of 0.05 is passed on as 5, while
    // FLAT_SUB_OPTION is passed on unscaled.
    return row ? OptionLine(option, NumberText(option == FLAT_SUB_OPTION ? row->value1 : row->value1 * 100)) : "";
}

std::string OptionLines(const ItemData& cell) {
    // Only the second main option is tested against the percent list: 0.15 becomes 15 if its id is
    // listed. The first shows its value at the item's level, and the third is printed as the table
    // holds it.
    const bool secondIsPercent = std::ranges::count(PERCENT_MAIN_OPTIONS, cell._mainOption2) > 0;
    return OptionLine(cell._mainOption1, "<color=#0DC546FF>" + cell.UpdateTextMainValue() + "</color>") +
           OptionLine(cell._mainOption2, NumberText(secondIsPercent ? cell._mOValue2 * 100 : cell._mOValue2)) +
           OptionLine(cell._mainOption3, NumberText(cell._mOValue3)) + SubOptionLine(cell._subOption1) +
           SubOptionLine(cell._subOption2) + SubOptionLine(cell._subOption3);
}

}  // namespace drav
