#pragma once

// A table file is taken only whole: every row that the chapter, its rooms and waves, the monsters, shrines, items and
// the shop refer to must be there. A file that lacks any is refused as a build that fails, in one line that names
// each missing thing once.

#include "tables/data/table_indexes.h"

namespace drav {

/// The hero that the game plays, and the chapter that the lobby's start button plays.
constexpr int PLAYED_HERO = 1;
constexpr int FIRST_CHAPTER = 1;

/// What the chapter's scene is built with: its rooms, the Object rows 1 to `SCENE_OBJECTS` of its props (the last is
/// the treasure chest), and the Gimmick rows 1 to `SCENE_GIMMICKS` of its traps.
constexpr int CHAPTER_ROOMS = 15;
constexpr int SCENE_OBJECTS = 8;
constexpr int SCENE_GIMMICKS = 4;

/// Throws `TableError` naming what the tables lack. `indexes` must have been built from `tables`.
void RequireComplete(const ReadSeverData& tables, const TableIndexes& indexes);

/// Once for each reading of the tables.
void LogBadSkillNames(const ReadSeverData& rows);

/// Reads a table file as the game takes it: its numbers kept in range, its fields derived, its indexes built on a
/// trial, and nothing missing. Logs each skill name that names no effect. Throws `TableError` for a file that the
/// game cannot play.
ReadSeverData ReadTableFile(std::string_view json);

}  // namespace drav
