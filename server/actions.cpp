/*
 * Looks up shop offers and builds the account replies that actions share.
 */
#include "server/actions.h"

namespace drav::server {

const Shop& Call::Offer(int rowNumber) const {
    return Found(FindRow(tables.Shop, &Shop::Rno, rowNumber), "that is not for sale");
}

ResponseUserInfo Call::UserInfo() const {
    // Act caught up before the action; this second call recomputes derived fields, such as
    // inventory_cnt, from what the action changed.
    account.CatchUp(tables, now);
    return {.user = account.user, .item = account.item, .energy_info = account.energy, .serverTime = now};
}

ResponseProductInfo Call::ProductInfo(const UserProduct_info& product) const {
    const ResponseUserInfo info = UserInfo();
    return {{}, info.user, info.item, product, info.energy_info, now};
}

}  // namespace drav::server
