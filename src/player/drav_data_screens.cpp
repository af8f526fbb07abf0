#include "player/drav_data.h"

// TODO(lobby): each of these calls a lobby screen, if that screen exists.

namespace drav {

void DravData::NetworkLoading(bool) {}

void DravData::MoveScollRect(int, int, bool) {}

void DravData::ShowInventoryExpansionPopup() {}

void DravData::ShowInventoryFullPopup() {}

void DravData::RedrawChestButtons() {}

void DravData::FlyCurrencyIcons(const Template&, int, int) {}

void DravData::UpdateEquipIcon(int, bool) {}

}  // namespace drav
