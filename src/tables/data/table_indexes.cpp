/*
 * Turns freshly read rows into what the lookups need: `DeriveFields` computes the columns that
 * depend on others, then `Build` files the rows' addresses under their keys. That order matters,
 * because one index is keyed by a derived field. After `Build`, the row vectors must not grow,
 * shrink or be replaced while the indexes are in use.
 */
#include "tables/data/table_indexes.h"

namespace drav {

void TableIndexes::Build(ReadSeverData& rows) {
    monsters.Build("Monster.Index", rows.Monster, &LocalSpec::Index);
    buffs.Build("Buff.Index", rows.Buff, &LocalSpec::Index);
    // Each skill name that names no effect becomes `None`, so two such rows share a key and throw
    // here.
    buffsByType.Build("Buff.SkillType", rows.Buff, &BuffSpec::SkillType);
    objects.Build("Object.Index", rows.Object, &LocalSpec::Index);
    objectsByName.Build("Object.Name", rows.Object, &ObjectSpec::Name);
    chapters.Build("Chapter.Index", rows.Chapter, &LocalSpec::Index);
    rooms.clear();
    // Several rows may share a chapter and room, so they are listed in file order and no repeat is
    // refused. A room gets an entry only with its first row, so no list is empty.
    for (const RoomSpec& row : rows.RoomData) rooms[row.Chapter][row.Room].push_back(&row);
    itemInfos.Build("ItemInfo.Index", rows.ItemInfo, &LocalSpec::Index);
    items.Build("ItemList.Index", rows.ItemList, &LocalSpec::Index);
    options.Build("ItemOption.Index", rows.ItemOption, &LocalSpec::Index);
    enhancements.Build("ItemEnhance.EnhanLv", rows.ItemEnhance, &ItemEnhance::EnhanLv);
    dismantling.Build("ItemDismantle.Grade", rows.ItemDismantle, &ItemDismantle::Grade);
    currencies.Build("Currency.Index", rows.Currency, &LocalSpec::Index);
    heroExp.Build("HeroExp.Level", rows.HeroExp, &HeroExpSpec::Level);
    waveExp.Build("WaveExp.Wave", rows.WaveExp, &WaveExpSpec::Wave);
    // Keyed by `Rno` because `Index` is the group that several shop rows may share.
    shop.Build("Shop.Rno", rows.Shop, &Shop::Rno);
    inventories.Build("ItemInventory.Index", rows.ItemInventory, &LocalSpec::Index);
}

// Each field is assigned anew from its source column, so a second run on the same rows gives the
// same result.
void DeriveFields(ReadSeverData& rows) {
    for (MonsterSpec& row : rows.Monster) {
        row.DieBuffTable = StringToTable(row.DieBuffIdx);
        row.HpBuffTable = StringToTable(row.BHPBuffIdx);
    }
    for (BuffSpec& row : rows.Buff) {
        row.SkillType = SkillNameToType(row.SkillName);
        row.BonusDropRate = row.DieRate;
    }
    for (ShrineSpec& row : rows.Shrine) {
        row.ShrineType = static_cast<ShrineType>(row.Type);
        row.BuffTable = StringToTable(row.BuffIdx);
    }
    for (ObjectSpec& row : rows.Object) row.BuffTable = StringToTable(row.BuffIdx);
    for (ChapterSpec& row : rows.Chapter) {
        row.NormalDropTable = StringToTable(row.ItemIdx);
        row.EleteDropTable = StringToTable(row.EMobItemIdx);
    }
}

}  // namespace drav
