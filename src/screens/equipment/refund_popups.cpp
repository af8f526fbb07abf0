/*
 * Shows what an item gives back, worked out from its grade and level before dismantling, or taken
 * from the stored reward after a fusion.
 */
#include "screens/equipment/refund_popups.h"

#include "screens/equipment/item_data.h"
#include "screens/equipment/item_presentation.h"
#include "screens/lobby/lobby_common.h"

namespace drav {

void RefundPopup::ShowRefund(const ItemData& cell, int grade, int coins, int stones) {
    _imgBg->sprite = GradeBackground(grade);
    _imgItem->sprite = cell._itemSprite;
    _imgReinForce->sprite = StoneSprite(cell._type);
    _txtCoin->SetText(std::to_string(coins));
    _txtReinforce->SetText(std::to_string(stones));
}

void Popup_DisassembleNoti::Init(ItemData& cell) {
    const Refund refund = DismantleRefund(LocalDataReader::Tables(), cell._grade, cell.Level());
    _itemData = &cell;
    // Kept for the report in OnClickConfirm.
    _coin = refund.coins;
    ShowRefund(cell, cell._grade, refund.coins, refund.stones);
    _txtLevel->SetText(fmt::format("Lv{}", cell.Level()));
}

void Popup_DisassembleNoti::OnClickConfirm() {
    DravData::Instance()->RamoveClickInventoryItemData(_itemData->_invenData, _itemData->_isEquip);
    SendAppEvent::Instance()->CURRENCY_SINK_COIN(_coin, UserRecord().coin, "Coin Earned", "1-5. Item Dismantle",
                                                 "3. Dismantle Result");
    OnClose();
}

void Popup_ItemReturn::Init(const ItemData& fused) {
    const ReponseReward& reward = GameUserData::Instance()->_reward;
    // The materials were one grade below the fused item, so a result of grade 4 is shown on the
    // background of grade 3.
    ShowRefund(fused, fused._grade - 1, reward.add_coin, reward.add_enhance);
    _coinCell->SetActive(reward.add_coin != 0);
    _reforceCell->SetActive(reward.add_enhance != 0);
    if (reward.add_coin != 0 || reward.add_enhance != 0) Self().SetActive(true);
    // Sent even for a refund of zero. The second value is the balance less the refund: 1200 coins
    // with 200 refunded gives 1000.
    SendAppEvent::Instance()->CURRENCY_SINK_COIN(reward.add_coin, UserRecord().coin - reward.add_coin, "Coin Earned",
                                                 "1-7. Item Fusion", "5. Fusion Reward");
}

}  // namespace drav
