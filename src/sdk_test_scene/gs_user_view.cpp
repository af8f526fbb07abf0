/*
 * Copies the shared user record into input fields and back. Showing reads the record afresh, so
 * edits that were not saved are overwritten.
 */
#include "sdk_test_scene/gs_user_view.h"

#include "engine/serial/number_text.h"
#include "engine/ui/input_field.h"
#include "online/records/user_data.h"
#include "sdk_test_scene/gs_log_view.h"

namespace drav::Velmora {

void GSUserView::OnClickShow() {
    const UserData& user = *UserData::Instance();
    _nickname->SetText(user.NickName);
    _coin->SetText(std::to_string(user.GetCoin()));
    _item1->SetText(user.GetPrimitiveItemData(1));
    _record1->SetText(user.GetPrimitiveRecordData(1));
    _idle1->SetText(user.GetPrimitiveIdleData(1));
}

void GSUserView::OnClickSave() {
    // Parsed before anything is written, so that a bad number cannot leave the record half
    // changed.
    const auto coin = ParseInt(_coin->GetText());
    if (!coin) return AddLog("The coin field holds no integer, so nothing was saved.");

    UserData& user = *UserData::Instance();
    user.NickName = _nickname->GetText();
    user.SetCoin(*coin);
    user.SetPrimitiveItemData(1, _item1->GetText());
    user.SetPrimitiveRecordData(1, _record1->GetText());
    user.SetPrimitiveIdleData(1, _idle1->GetText());
    // The outcome arrives later, through the callback.
    user.SaveNickname().SaveCommit({this, [](bool saved) { AddLog("{}", saved ? "Saved." : "The save failed."); }});
}

}  // namespace drav::Velmora
