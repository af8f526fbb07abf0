#pragma once

#include "foundation/singleton.h"

namespace drav {
class RectTransform;
class Text;
struct ResponseError;
}  // namespace drav

namespace drav::Velmora {

/// The test scene's on-screen log, which also shows every failed request.
class GSLogView : public ServiceSingleton<GSLogView> {
public:
    // Set by the scene.
    Ref<RectTransform> _cotentRect;
    Ref<Text> _txtLog;

    void AddLog(std::string_view line);
    /// Shows with the next line.
    void Clear() { _stringBuilder.clear(); }
    /// Waits for the layout to settle, and then fits the content and scrolls to its top.
    Routine Resize();

private:
    void OnStart() override;
    void OnRequestError(const ResponseError* record);
    void FitContent(float scrollPosition);

    std::string _stringBuilder;
};

template <class... Args>
void AddLog(fmt::format_string<Args...> format, Args&&... args) {
    GSLogView::Instance()->AddLog(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace drav::Velmora
