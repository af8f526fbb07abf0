/*
 * Takes a snapshot of one chest's terms from the user record and the shop table; it does not
 * follow later changes, so callers build a new one when they need current terms.
 */
#include "screens/shop/chest_offer.h"

#include "screens/lobby/lobby_common.h"

namespace drav {

ChestOffer::ChestOffer(ChestKind chest) {
    const ResponseUser& user = UserRecord();
    const bool normal = chest == ChestKind::Normal;
    // A refresh time of zero or less means that the free opening is due.
    isFree = (normal ? user.key_uncommon_refresh_time : user.key_rare_refresh_time) <= 0;
    keys = normal ? user.key_uncommon : user.key_rare;
    price = static_cast<int>(ShopOffer(normal ? ShopRow::NORMAL_CHEST : ShopRow::EPIC_CHEST).Price);
}

std::string ChestOffer::KeysText() const {
    return fmt::format("<color=#FFCD00FF>{}</color>/1", keys);
}

}  // namespace drav
