#pragma once

#include "player/player_records.h"
#include "tables/data/table_file.h"

namespace drav::server {

constexpr int ENERGY_MAX = 20;
constexpr int ENERGY_SECONDS = 5 * 60;
constexpr int NORMAL_CHEST_SECONDS = 4 * 60 * 60;
constexpr int EPIC_CHEST_SECONDS = 2 * 24 * 60 * 60;
constexpr int AD_REFILL_SECONDS = 24 * 60 * 60;

/// What ending a run has given, kept until the next run opens so that an end whose reply was lost can be asked for
/// again without paying twice.
struct EndedRun {
    /// 0 while there is none.
    int chapter = 0;
    RewardInfo reward;
};

/// A revival that the open run has been given, kept until the next run opens so that one whose reply was lost can be
/// asked for again without paying twice.
struct GivenRevival {
    /// The request's `type`.
    int type = 0;
    UserProduct_info product;
};

/// Everything that the server knows of one player. Moments are Unix seconds.
///
/// `energy_refresh_timestamp`, `energy_ad_timestamp` and the two `key_*_refresh` hold when the next one is due.
struct Account {
    ResponseUser user;
    ResponseItem item;
    UserEnergy energy;
    std::vector<PostData> posts;
    /// The chapter of the run that may still be ended or continued; 0 for none.
    int openRun = 0;
    /// The end of the last run, if no run has opened since.
    EndedRun endedRun;
    /// At most one of each kind.
    std::vector<GivenRevival> revivals;

    static Account Create(int uid, const ReadSeverData& tables, int now);

    /// Gives what the clock has brought since the last call, and recomputes the fields that follow from others.
    void CatchUp(const ReadSeverData& tables, int now);

    /// Opens a run of that chapter, in place of any that was left open, and forgets the last end and the revivals
    /// given.
    void OpenRun(int chapter);

    /// Adds a new, unenhanced item to the inventory.
    ItemRecord AddItem(const ReadSeverData& tables, int itemIdx, int grade);

    /// Each throws `Refusal` when the player has too little.
    void PayCoins(int amount);
    void PayJewels(int amount);
    void PayEnergy(int amount, int now);
};

/// The `EquipPos` of the item while it is not worn.
int KindOf(const ReadSeverData& tables, int itemIdx);

/// "2026-01-31 23:59:59", in UTC.
std::string DateText(int unixSeconds);

}  // namespace drav::server
