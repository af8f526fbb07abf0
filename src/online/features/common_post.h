#pragma once

#include <chrono>

#include "engine/core/component.h"
#include "online/records/sdk_replies.h"

namespace drav {
class Button;
class Text;
}  // namespace drav

namespace drav::Velmora {

/// One row of the post box. A game's subclass fills the texts.
class CellPost : public Component {
public:
    // Set by the template.
    Ref<Text> _txtTitle;
    Ref<Text> _txtDesc;
    Ref<Text> _txtExpireTime;
    Ref<Button> _brnReceive;

    void SetData(int idx, PostData post, Callback<> onClick);
    const PostData& GetPostData() const { return _postData; }
    int Index() const { return _idx; }
    /// That of the last post whose expiry could be read.
    std::chrono::sys_seconds ExpireTime() const { return _expireTime; }

protected:
    virtual void RefreshUI() {}

private:
    int _idx = 0;
    PostData _postData;
    std::chrono::sys_seconds _expireTime;
};

/// The post box: the posts that the device made and keeps, and then the server's. A game's subclass grants the rewards.
class CommonPost : public Component {
public:
    static constexpr int LOCAL_POST_ID = -1;

    /// The window that woke last.
    static Ref<CommonPost>& Instance();

    // Set by the scene.
    /// A hidden row, built from a template, beside which the others are made.
    Ref<CellPost> _cellPostClone;
    Ref<Button> _btnAllReceive;
    Ref<Button> _btnClose;

    /// A damaged stored list is logged and counts as empty.
    void InitLocalPostData();
    void SaveLocalPostData();
    std::vector<PostData> GetTotalPostDataList() const;

    virtual void RefreshUI();
    virtual void ReqPostDataList();
    /// Takes along the saves that are pending in the plain `UserData`.
    virtual void ReqPostReceive(const std::vector<int>& ids);

    /// These two drop the posts at once, whatever the server will answer.
    virtual void OnClickAllReceive();
    virtual void OnClickReceive(CellPost& cell);
    void OnClickClose() { Self().SetActive(false); }

protected:
    void OnAwake() override;
    void OnEnable() override;
    virtual void CallBackPostDataList(bool result);
    virtual void CallBackPostOpen(bool /*result*/) {}

    std::vector<PostData> _localPostDataList;

private:
    std::vector<Ref<CellPost>> _myCellList;
};

}  // namespace drav::Velmora
