/*
 * Makes the random choices that table rows describe: the ability given by a monster, an object or
 * a shrine, and the items and stones dropped in a chapter. For abilities, `Candidates` turns the
 * row's id list into buff rows and `PickByWeight` draws one of them. Drops roll against a rate
 * first and choose what falls only after that.
 */
#include "engine/core/random.h"
#include "tables/data/item_rules.h"
#include "tables/local_data_reader.h"

namespace drav {
namespace {

constexpr int NO_DROP = -1;

// As the first id of a buff list, these stand for whole categories.
constexpr int ALL_BUT_HEALS = 100;
constexpr int STAT_BUFFS = 101;
constexpr int ACTIVE_BUFFS = 102;
constexpr int ALL_BUFFS = 200;

bool NamesCategories(int id) {
    return id == ALL_BUT_HEALS || id == STAT_BUFFS || id == ACTIVE_BUFFS || id == ALL_BUFFS;
}

// Only the first id can stand for a category; 101 in a later place is looked up as an ordinary
// row. Ids without a row are skipped, and an id listed twice stays twice, which doubles its
// weight.
std::vector<BuffSpec*> Candidates(const std::vector<int>& ids) {
    switch (ids.empty() ? 0 : ids.front()) {
        case ALL_BUT_HEALS: return LocalDataReader::GetBuffSpecsFilter(3);
        case STAT_BUFFS: return LocalDataReader::GetBuffSpecs(1);
        case ACTIVE_BUFFS: return LocalDataReader::GetBuffSpecs(2);
        case ALL_BUFFS: return LocalDataReader::GetBuffSpecs();
    }
    std::vector<BuffSpec*> rows;
    for (const int id : ids) {
        if (BuffSpec* row = LocalDataReader::GetBuffSpec(id)) rows.push_back(row);
    }
    return rows;
}

// Rows whose `test` field is 0 are removed, then each remaining row owns a stretch as long as its
// weight. With weights 1 and 3 the total is 4: a draw of 0.5 picks the first row, and 2.5 picks
// the second, where the sum reaches 4. If all weights are 0, no sum exceeds the draw and the
// result is None.
StateEffectType PickByWeight(std::vector<BuffSpec*> candidates, float BuffSpec::*test, float BuffSpec::*weight) {
    if (candidates.empty()) return StateEffectType::None;
    std::erase_if(candidates, [&](const BuffSpec* row) { return row->*test == 0; });

    float total = 0;
    for (const BuffSpec* row : candidates) total += row->*weight;
    const float draw = Random::Range(0.0f, total);
    float sum = 0;
    for (const BuffSpec* row : candidates) {
        sum += row->*weight;
        if (sum > draw) return row->SkillType;
    }
    return StateEffectType::None;
}

int PickItem(float rate, const std::vector<int>& table) {
    // The empty check must come before `Random::Index`, which would otherwise get a size of 0. An
    // item listed twice in the table is twice as likely.
    return rate > Random::Percent() && !table.empty() ? table[Random::Index(table.size())] : NO_DROP;
}

int PickStone(float rate, int stone) {
    if (rate <= Random::Percent()) return NO_DROP;
    // Both 0 and the number just after the last stone ask for a random stone; any other number is
    // given as it is.
    return stone == 0 || stone == LAST_STONE_ID + 1 ? Random::Range(FIRST_STONE_ID, LAST_STONE_ID + 1) : stone;
}

}  // namespace

StateEffectType MonsterSpec::PickDieBuff() const {
    return DieBuffPickFromList(Candidates(DieBuffTable));
}

StateEffectType MonsterSpec::PickBeHitBuff() const {
    return BeHitBuffPickFromList(Candidates(HpBuffTable));
}

StateEffectType MonsterSpec::DieBuffPickFromList(std::vector<BuffSpec*> candidates) {
    // `DieRate` only decides whether a row takes part; its share of the draw comes from
    // `BonusDropRate`.
    return PickByWeight(std::move(candidates), &BuffSpec::DieRate, &BuffSpec::BonusDropRate);
}

StateEffectType MonsterSpec::BeHitBuffPickFromList(std::vector<BuffSpec*> candidates) {
    return PickByWeight(std::move(candidates), &BuffSpec::HPRate, &BuffSpec::HPRate);
}

StateEffectType ObjectSpec::PickDieBuff() const {
    return DieBuffPickFromList(Candidates(BuffTable));
}

StateEffectType ObjectSpec::DieBuffPickFromList(std::vector<BuffSpec*> candidates) {
    return MonsterSpec::DieBuffPickFromList(std::move(candidates));
}

StateEffectType ShrineSpec::PickBuff() const {
    const auto candidates = Candidates(BuffTable);
    // A single plain id is given outright, even if its `ShrineRate` is 0. A single category id
    // still needs a draw, and an id without a row leaves no `front()` to read.
    const bool isFixed = BuffTable.size() == 1 && !NamesCategories(BuffTable.front()) && !candidates.empty();
    return isFixed ? candidates.front()->SkillType : ShrineBuffPickFromList(candidates);
}

StateEffectType ShrineSpec::ShrineBuffPickFromList(std::vector<BuffSpec*> candidates) {
    return PickByWeight(std::move(candidates), &BuffSpec::ShrineRate, &BuffSpec::ShrineRate);
}

int ChapterSpec::PickObstacleDropItem() const {
    return PickItem(ObItemRate, NormalDropTable);
}

int ChapterSpec::PickMonsterDropItem() const {
    return PickItem(MobItemRate, NormalDropTable);
}

int ChapterSpec::PickEleteMonsterDropItem() const {
    return PickItem(EMobItemRate, EleteDropTable);
}

int ChapterSpec::PickObstacleDropStone() const {
    return PickStone(ObStoneRate, StoneIdx);
}

int ChapterSpec::PickMonsterDropStone() const {
    return PickStone(MobStoneRate, StoneIdx);
}

int ChapterSpec::PickEleteMonsterDropStone() const {
    return PickStone(EMobStoneRate, EMobStoneIdx);
}

}  // namespace drav
