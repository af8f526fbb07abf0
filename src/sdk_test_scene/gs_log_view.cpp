/*
 * Collects log lines in one string and shows them in a scrolling text. Each new line refits the
 * content and scrolls to the bottom, and failed requests are logged through the connector's error
 * delegate.
 */
#include "sdk_test_scene/gs_log_view.h"

#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "online/client/game_server_connector.h"

namespace drav::Velmora {
namespace {

constexpr float PADDING = 20;
constexpr float TOP = 1;
constexpr float BOTTOM = 0;

}  // namespace

void GSLogView::OnStart() {
    GameServerConnector::Instance()->OnResponseErrorDelegate.Add(this, &GSLogView::OnRequestError);
}

void GSLogView::AddLog(std::string_view line) {
    _stringBuilder.append(line).append("\n");
    _txtLog->SetText(_stringBuilder);
    FitContent(BOTTOM);
}

Routine GSLogView::Resize() {
    // The text's size may lag behind its content for some frames.
    for (int frame = 0; frame < 3; ++frame) co_await EndOfFrame();
    FitContent(TOP);
}

void GSLogView::FitContent(float scrollPosition) {
    // Keeps the width and follows the text's height: a text 300 high gives 320.
    _cotentRect->SetSize({_cotentRect->Size().x, _txtLog->TextSize().y + PADDING});
    _cotentRect->Self().GetInParents<ScrollView>()->SetVerticalPosition(scrollPosition);
}

void GSLogView::OnRequestError(const ResponseError* record) {
    // A null record means that no error detail could be read, so a default one is logged.
    const ResponseErrorDetail error = record ? record->error : ResponseErrorDetail{.message = "no usable reply"};
    AddLog("===Request error===");
    AddLog(fmt::format("code:{0}, name:{1}, msg:{2}", error.code, error.name, error.message));
    AddLog("===================");
}

}  // namespace drav::Velmora
