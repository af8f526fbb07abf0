#pragma once

// What nearly every screen of the lobby works with. For their source files only.

#include "engine/serial/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/sound_manager.h"
#include "player/drav_data.h"
#include "player/game_user_data.h"
#include "screens/lobby/lobby_places.h"
#include "sdk/events/send_app_event.h"
#include "tables/data/item_rules.h"
#include "tables/local_data_reader.h"
#include "tables/localization_manager.h"
#include "tables/ui_text_localization.h"

namespace drav {

using TextLocalizationUtil::SetLocalizeText;

inline ResponseUser& UserRecord() {
    return GameUserData::Instance()->_userData;
}
inline ResponseItem& ItemsRecord() {
    return GameUserData::Instance()->_itemData;
}
inline UserEnergy& EnergyRecord() {
    return GameUserData::Instance()->_energy;
}

/// By name or by number.
template <class TextKey>
std::string Localized(const TextKey& key) {
    return LocalizationManager::Instance()->GetText(key);
}

inline void PlaySound(const char* name) {
    SoundManager::Instance()->PlaySFX(name);
}

inline void GoToShop(int section) {
    DravData::Instance()->MoveScollRect(LobbyPanel::SHOP, section, true);
}

/// Throws for a row that the shop table lacks.
inline const Shop& ShopOffer(int row) {
    const Shop* offer = LocalDataReader::GetShopSpec(row);
    if (!offer) throw std::out_of_range(fmt::format("The shop table has no row {}.", row));
    return *offer;
}

/// Hours, minutes and seconds; whole days are left out.
inline std::string ClockText(std::chrono::seconds span) {
    const auto seconds = span.count();
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

}  // namespace drav
