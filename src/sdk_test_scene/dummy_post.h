#pragma once

#include "online/features/common_post.h"

namespace drav::Velmora {

class DummyCellPost : public CellPost {
protected:
    void RefreshUI() override;
};

/// A post box that shows when it is waiting for the server, and that can make local posts.
class DummyPost : public CommonPost {
public:
    /// Set by the scene.
    Ref<Object> _goLoadingTxt;

    void ReqPostDataList() override;
    void ReqPostReceive(const std::vector<int>& ids) override;

    void AddLocalPost(PostData post);
    void OnClickAddSample();

protected:
    void CallBackPostDataList(bool result) override;
    void CallBackPostOpen(bool result) override;
};

/// Signs in as a guest when it starts, and then offers the post box.
class DummyPostLogin : public Component {
public:
    // Set by the scene.
    Ref<Object> _goPostBtn, _goLoading, _goLoadingFaill;
    Ref<Text> _txtUid;

private:
    void OnStart() override;
    void OnCompleteSign(bool success);
    void Finish(bool success);
};

}  // namespace drav::Velmora
