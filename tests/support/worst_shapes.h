#pragma once

// The inputs that cost the readers of outside input the most for their size: the benchmark times them at sizes that
// double, and the fuzzing harnesses start from them, so that a reader that grows faster than its input runs out of
// time. Header only, so that each program links only the readers whose shapes it makes.

#include <fmt/format.h>

#include <functional>
#include <string>

#include "foundation/nrbf/nrbf_mapping.h"
#include "online/features/stored_post.h"
#include "tables/data/table_file.h"

namespace drav::shapes {

inline std::string Repeat(int count, const std::function<std::string(int)>& piece, std::string_view separator = ",") {
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i > 0) text += separator;
        text += piece(i);
    }
    return text;
}

/// JSON of about that many bytes: an array of empty objects, an object of many keys, and arrays nested as deeply as
/// the reader allows.
inline std::string EmptyObjects(int bytes) {
    return "[" + Repeat(bytes / 3, [](int) { return "{}"; }) + "]";
}

inline std::string ManyKeys(int bytes) {
    return "{" + Repeat(bytes / 12, [](int i) { return fmt::format("\"k{:07}\":0", i); }) + "}";
}

inline std::string DeepestNesting(int bytes) {
    const std::string deepest = std::string(63, '[') + std::string(63, ']');
    return "[" + Repeat(bytes / 127, [&](int) { return deepest; }) + "]";
}

/// A table file of about that many bytes of empty ItemList rows.
inline std::string EmptyRows(int bytes) {
    return "{\"ItemList\":" + EmptyObjects(bytes) + "}";
}

/// The shipped tables with `change` made to them, as a table file.
inline std::string TableFile(const std::function<void(ReadSeverData&)>& change) {
    ReadSeverData tables;
    ReadShippedTables(tables);
    change(tables);
    return WriteTableFile(tables);
}

/// That many more items, each with an ItemInfo row of every grade when `infos`.
inline std::string ManyItems(int count, bool infos) {
    return TableFile([&](ReadSeverData& tables) {
        const ItemList item = tables.ItemList.front();
        const ItemInfo info = tables.ItemInfo.front();
        int infoIndex = 1'000'000;
        for (int i = 0; i < count; ++i) {
            ItemList& added = tables.ItemList.emplace_back(item);
            added.Index = 100'000 + i;
            for (int grade = 1; infos && grade <= static_cast<int>(tables.ItemDismantle.size()); ++grade) {
                ItemInfo& row = tables.ItemInfo.emplace_back(info);
                row.Index = ++infoIndex;
                row.ItemIdx = added.Index;
                row.Grade = grade;
            }
        }
    });
}

/// A shrine whose buff list names that many buffs that are not there.
inline std::string MissingBuffs(int count) {
    return TableFile([&](ReadSeverData& tables) {
        tables.Shrine.front().BuffIdx = Repeat(
            count, [](int i) { return std::to_string(50'000 + i); }, "_");
    });
}

/// A HeroExp table whose highest level is that one.
inline std::string HeroLevel(int level) {
    return TableFile([&](ReadSeverData& tables) { tables.HeroExp.back().Level = level; });
}

/// That many more shrines, and a room row for each.
inline std::string RoomShrines(int count) {
    return TableFile([&](ReadSeverData& tables) {
        const ShrineSpec shrine = tables.Shrine.front();
        const RoomSpec room = tables.RoomData.front();
        for (int i = 0; i < count; ++i) {
            tables.Shrine.emplace_back(shrine).Index = 10'000 + i;
            RoomSpec& added = tables.RoomData.emplace_back(room);
            added.ShrineIdx = 10'000 + i;
            added.MobCnt = 0;
        }
    });
}

/// A stored list of posts, padded to `padding` bytes, whose size and items are one run of nulls of 128 for each of
/// those bytes.
inline std::string NullRunOfPosts(int padding) {
    using Posts = std::vector<PostData>;
    const int declared = 128 * padding;
    nrbf::Value list = nrbf::Mapping<Posts>::Store({});
    list.children[0].children.push_back({.bits = static_cast<uint64_t>(declared)});
    list.children[1] = nrbf::Mapping<int>::Store(declared);
    std::string bytes = nrbf::Write(list);
    if (bytes.size() < static_cast<size_t>(padding)) bytes.resize(padding);
    return bytes;
}

/// CSV: a header of that many distinct columns, and one over as many lines of a single cell.
inline std::string DistinctHeaders(int columns) {
    return Repeat(columns, [](int i) { return fmt::format("c{:07}", i); }) + "\r\n1\r\n";
}

inline std::string HeadersAndShortLines(int columns) {
    return Repeat(columns, [](int i) { return fmt::format("c{:05}", i); }) + "\r\n" +
           Repeat(
               columns, [](int) { return "1"; }, "\r\n") +
           "\r\n";
}

}  // namespace drav::shapes
