/*
 * Fills a `ReadSeverData` from the shipped CSV resources or from one JSON text, and writes one
 * back as JSON. Both readers leave the derived fields unset: `DeriveFields` fills them later with
 * the two converters at the end, which drop or replace text that they cannot read instead of
 * throwing.
 */
#include "tables/data/table_file.h"

#include "engine/core/log.h"
#include "engine/serial/number_text.h"
#include "engine/serial/record.h"
#include "engine/serial/text.h"
#include "tables/data/csv_reader.h"
#include "tables/data/spec_fields.h"

namespace drav {
namespace {

// An empty `errorWhenEmpty` lets a table be empty without a log line, as `ReadShippedTables` does
// for Localization alone.
template <class Row>
void Read(std::vector<Row>& rows, const std::string& name, std::string_view errorWhenEmpty) {
    const std::string resource = "LocalSpec/" + name;
    rows = ReadCsv<Row>(resource, Assets::TryRead(resource + ".csv").value_or(""));
    if (rows.empty() && !errorWhenEmpty.empty()) Log::Error("{}", errorWhenEmpty);
}

}  // namespace

void ReadShippedTables(ReadSeverData& tables) {
    Read(tables.Hero, "HeroSpec", "로컬 플레이어 스펙 로드 실패.");
    Read(tables.Monster, "MonsterSpec", "몬스터 로컬스펙 로드 실패.");
    Read(tables.Buff, "BuffSpec", "버프 로컬스펙 로드 실패.");
    Read(tables.MainBuffLevel, "MainBuffLevel", "버프레벨 로컬스펙 로드 실패.");
    Read(tables.Shrine, "ShrineSpec", "신단 로컬스펙 로드 실패.");
    Read(tables.ItemInfo, "ItemInfoSpec", "아이템 인포 로컬스펙 로드 실패.");
    Read(tables.Object, "ObjectSpec", "오브젝트 로컬스펙 로드 실패.");
    Read(tables.Gimmick, "GimmickSpec", "기믹 로컬스펙 로드 실패.");
    Read(tables.Chapter, "ChapterSpec", "챕터 로컬스펙 로드 실패.");
    Read(tables.RoomData, "RoomDataSpec", "룸 로컬스펙 로드 실패.");
    Read(tables.ItemList, "ItemListSpec", "아이템 인포 로컬스펙 로드 실패.");
    Read(tables.ItemOption, "ItemOptionSpec", "아이템 인포 로컬스펙 로드 실패.");
    Read(tables.ItemEnhance, "ItemEnhanceSpec", "아이템 레벨 로컬스펙 로드 실패.");
    Read(tables.ItemDismantle, "ItemDismantleSpec", "아이템 분해 로컬스펙 로드 실패.");
    Read(tables.Currency, "CurrencySpec", "재화 로컬스펙 로드 실패.");
    Read(tables.HeroExp, "HeroExpSpec", "플레이어 경험치 정보 로드 실패.");
    Read(tables.WaveExp, "WaveExpSpec", "웨이브 경험치 정보 로드 실패.");
    Read(tables.Shop, "Shop", "상점 정보 로드 실패.");
    Read(tables.ItemInventory, "ItemInventory", "웨이브 경험치 정보 로드 실패.");
    Read(tables.Localization, "LocalizationSpec", "");
}

ReadSeverData ParseTableFile(std::string_view json) {
    try {
        const JsonValue file = JsonValue::Parse(json, MOST_TABLE_VALUES);
        // The text `null` parses without an error, so it is refused here by hand. Thrown inside
        // the `try`, it leaves as a `TableError` like the other failures.
        if (file.IsNull()) throw JsonError("expected an object");
        ReadSeverData tables;
        ReadJson(file, tables);
        return tables;
    } catch (const JsonError& error) {
        // `ReadServerData` catches `TableError` alone, so a `JsonError` must not get past this
        // point.
        throw TableError(fmt::format("table file: {}", error.what()));
    }
}

std::string WriteTableFile(const ReadSeverData& tables) {
    return ToJson(tables);
}

// Keeps order and repeats: "3_7_3" gives 3, 7, 3, and "3_x_7" gives 3, 7.
std::vector<int> StringToTable(std::string_view idList) {
    std::vector<int> ids;
    for (const std::string_view piece : Split(idList, "_")) {
        if (const auto id = ParseInt(piece)) ids.push_back(*id);
    }
    return ids;
}

StateEffectType SkillNameToType(std::string_view name) {
    return ParseEnum<StateEffectType>(name).value_or(StateEffectType::None);
}

}  // namespace drav
