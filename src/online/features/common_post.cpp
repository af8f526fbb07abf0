/*
 * Shows the device's own posts and then the server's in a reusable set of rows, and receives them
 * singly or all at once. Enabling the window reads the local list from the preferences and
 * requests the server's; a successful answer redraws the rows. Server posts live in the shared
 * `UserData`, local ones in this window, which saves them again after each removal. The id
 * `LOCAL_POST_ID` decides which of the two lists a post belongs to.
 */
#include "online/features/common_post.h"

#include <ctime>

#include "engine/ui/button.h"
#include "foundation/player_pref_ex.h"
#include "online/client/game_server_connector.h"
#include "online/features/stored_post.h"
#include "online/features/util.h"
#include "online/records/user_data.h"

namespace drav::Velmora {
namespace {

std::vector<PostData>& ServerPosts() {
    return UserData::Instance()->_userPostDataList;
}

std::optional<std::chrono::sys_seconds> ParseDate(const std::string& text) {
    // The date alone must come last: `strptime` ignores what follows a match, so that format would
    // also accept a text ending in 10:30:00 and yield midnight.
    for (const char* format : {"%Y-%m-%d %H:%M:%S", "%Y-%m-%dT%H:%M:%S", "%Y-%m-%d"}) {
        // Each attempt starts from zeros, so a format that fails halfway leaves nothing behind for
        // the next.
        std::tm date{};
        if (strptime(text.c_str(), format, &date)) return std::chrono::sys_seconds(std::chrono::seconds(timegm(&date)));
    }
    return std::nullopt;
}

}  // namespace

void CellPost::SetData(int idx, PostData post, Callback<> onClick) {
    _idx = idx;
    _postData = std::move(post);
    // Rows are used again for other posts. Without clearing, the handlers would add up and one
    // click would receive several posts.
    _brnReceive->onClick.Clear();
    _brnReceive->onClick.Add(std::move(onClick));
    _expireTime = ParseDate(_postData.expired).value_or(_expireTime);
    RefreshUI();
}

Ref<CommonPost>& CommonPost::Instance() {
    return SingletonSlot<CommonPost>();
}

void CommonPost::OnAwake() {
    Instance() = this;
    _btnAllReceive->onClick.Add(this, &CommonPost::OnClickAllReceive);
    _btnClose->onClick.Add(this, &CommonPost::OnClickClose);
}

void CommonPost::OnEnable() {
    InitLocalPostData();
    ReqPostDataList();
}

void CommonPost::InitLocalPostData() {
    // Cleared first, because neither a missing nor an unreadable list assigns anything below.
    _localPostDataList.clear();
    try {
        if (auto stored = PlayerPrefEx::getList<PostData>(Util::LOCAL_POST_LIST_DATA_KEY))
            _localPostDataList = *std::move(stored);
    } catch (const nrbf::StreamError& error) {
        Log::Error("The local posts are unreadable: {}", error.what());
    }
}

void CommonPost::SaveLocalPostData() {
    PlayerPrefEx::setList(Util::LOCAL_POST_LIST_DATA_KEY, _localPostDataList);
}

std::vector<PostData> CommonPost::GetTotalPostDataList() const {
    std::vector<PostData> posts = _localPostDataList;
    posts.insert(posts.end(), ServerPosts().begin(), ServerPosts().end());
    return posts;
}

// The rows only grow in number. With five rows and three posts, rows 0 to 2 are filled and shown,
// and rows 3 and 4 are hidden until they are needed again.
void CommonPost::RefreshUI() {
    const std::vector<PostData> posts = GetTotalPostDataList();
    while (_myCellList.size() < posts.size()) {
        const Object& model = _cellPostClone->Self();
        _myCellList.push_back(model.Origin().Instantiate(model.Parent()).Get<CellPost>());
    }
    for (int i = 0; i < std::ssize(_myCellList); ++i) {
        const Ref<CellPost> cell = _myCellList[i];
        if (i < std::ssize(posts)) cell->SetData(i, posts[i], {this, [this, cell] { OnClickReceive(*cell); }});
        cell->Self().SetActive(i < std::ssize(posts));
    }
}

void CommonPost::ReqPostDataList() {
    GameServerConnector::Instance()->Get(Protocol::postbox, {this, &CommonPost::CallBackPostDataList}, false, false);
}

void CommonPost::CallBackPostDataList(bool result) {
    if (result) RefreshUI();
}

void CommonPost::ReqPostReceive(const std::vector<int>& ids) {
    JsonWriter body;
    // The pending saves go into the same JSON object as the ids, which is still open here and is
    // closed by `EndObject` below.
    UserData::Instance()->GetReservedSaveData().WriteAndClear(body.BeginObject().Member("post_id", ids));
    GameServerConnector::Instance()->Put(Protocol::postboxOpen, body.EndObject().Text(), true,
                                         {this, &CommonPost::CallBackPostOpen});
}

void CommonPost::OnClickAllReceive() {
    // The ids must be collected before the lists are cleared. Local posts are left out, as the
    // server is not asked about them; with local posts alone no request is sent.
    std::vector<int> ids;
    for (const PostData& post : GetTotalPostDataList()) {
        if (post.id != LOCAL_POST_ID) ids.push_back(post.id);
    }
    if (!ids.empty()) ReqPostReceive(ids);
    ServerPosts().clear();
    _localPostDataList.clear();
    SaveLocalPostData();
    RefreshUI();
}

void CommonPost::OnClickReceive(CellPost& cell) {
    // The row is hidden without a redraw, so the indices of the other rows no longer match the
    // list. That is why the post is looked up by its value below.
    cell.Self().SetActive(false);
    const PostData& post = cell.GetPostData();
    const bool isLocal = post.id == LOCAL_POST_ID;

    // Local posts have no id of their own, and of several equal ones only one is received.
    std::vector<PostData>& list = isLocal ? _localPostDataList : ServerPosts();
    if (const auto found = std::ranges::find(list, post); found != list.end()) list.erase(found);
    // `post` refers to the row's own copy, so it is still valid after the list has erased its
    // element.
    isLocal ? SaveLocalPostData() : ReqPostReceive({post.id});
}

}  // namespace drav::Velmora
