/*
 * Moves the ad counters between the shared history record and the panel's fields. Loading only
 * reads the record, and saving writes the record, not the text in the fields.
 */
#include "sdk_test_scene/gs_history_view.h"

#include <fmt/chrono.h>

#include "engine/ui/input_field.h"
#include "online/records/user_history_data.h"

namespace drav::Velmora {

void GSHistoryView::OnClickLoad() {
    const UserHistoryData& history = *UserHistoryData::Instance();
    // Month first, in UTC: 5 March 2024 shows as 03/05/2024.
    _createdField->SetText(fmt::format("{:%m/%d/%Y}", fmt::gmtime(history._createdTime)));
    _bannerField->SetText(HistoryJson(history._adBanner));
    _interstitialField->SetText(HistoryJson(history._adInterstitial));
    _rewardedField->SetText(HistoryJson(history._adReward));
    _multipleField->SetText(HistoryJson(history._adContinuous));
}

void GSHistoryView::OnClickSave() {
    UserHistoryData::Instance()
        ->SaveBannerHistory()
        .SaveInterstitialHistory()
        .SaveRewardedAdHistory()
        .SaveMultipleAdHistory()
        .SaveCommit();
}

void GSHistoryView::OnClickCount(Counter add) {
    (UserHistoryData::Instance()->*add)();
}

}  // namespace drav::Velmora
