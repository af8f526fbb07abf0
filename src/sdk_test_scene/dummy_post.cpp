/*
 * Runs a post box with a loading text, and the guest start-up that leads to it. The box wraps the
 * requests and callbacks of CommonPost, switching the text on before a request and off when its
 * reply comes. The start-up is a chain of callbacks: version check, guest sign-in, authentication,
 * and then Finish, which shows the outcome.
 */
#include "sdk_test_scene/dummy_post.h"

#include "engine/ui/text.h"
#include "online/client/game_server_connector.h"
#include "online/client/idp_connector.h"
#include "online/records/user_data.h"

namespace drav::Velmora {

void DummyCellPost::RefreshUI() {
    _txtTitle->SetText(GetPostData().title);
    _txtDesc->SetText(GetPostData().message);
    _txtExpireTime->SetText(GetPostData().expired);
    CellPost::RefreshUI();
}

void DummyPost::ReqPostDataList() {
    _goLoadingTxt->SetActive(true);
    CommonPost::ReqPostDataList();
}

void DummyPost::ReqPostReceive(const std::vector<int>& ids) {
    _goLoadingTxt->SetActive(true);
    CommonPost::ReqPostReceive(ids);
}

void DummyPost::CallBackPostDataList(bool result) {
    _goLoadingTxt->SetActive(false);
    CommonPost::CallBackPostDataList(result);
}

void DummyPost::CallBackPostOpen(bool result) {
    _goLoadingTxt->SetActive(false);
    CommonPost::CallBackPostOpen(result);
}

void DummyPost::AddLocalPost(PostData post) {
    // Overwrites whatever id the caller gave.
    post.id = LOCAL_POST_ID;
    InitLocalPostData();
    _localPostDataList.push_back(std::move(post));
    // Saved only after the append, so that the stored list includes the new post.
    SaveLocalPostData();
    RefreshUI();
}

void DummyPost::OnClickAddSample() {
    AddLocalPost({.reward_type = 1,
                  .reward_key = 2,
                  .reward_cnt = 2,
                  .title = "로컬 데이터 제목",
                  .message = "내용",
                  .pushType = 1});
}

void DummyPostLogin::OnStart() {
    _goLoading->SetActive(true);
    // Takes no result, so the sign-in does not depend on what the version check reports.
    const auto signIn = [this] { IDPConnector::Instance()->FroceSignInGuest({this, &DummyPostLogin::OnCompleteSign}); };
    GameServerConnector::Instance()->ReqCheckVersion({this, signIn});
}

void DummyPostLogin::OnCompleteSign(bool success) {
    // A failed sign-in skips authentication, but still goes through Finish, which hides the
    // loading object.
    if (!success) return Finish(false);
    GameServerConnector::Instance()->ReqAuth(UserData::Instance(), {this, &DummyPostLogin::Finish});
}

void DummyPostLogin::Finish(bool success) {
    _goLoading->SetActive(false);
    (success ? _goPostBtn : _goLoadingFaill)->SetActive(true);
    if (success) _txtUid->SetText(fmt::format("UID:{}", UserData::Instance()->UID()));
}

}  // namespace drav::Velmora
