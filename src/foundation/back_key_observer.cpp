#include "foundation/back_key_observer.h"

#include "engine/input/input.h"

namespace drav {

void BackKeyTaker::OnEnable() {
    BackKeyObserver::Instance()->AddPopupObserable(Self());
}

void BackKeyTaker::OnDisable() {
    if (const auto& observer = BackKeyObserver::Instance()) observer->RemovePopupObserable(Self());
}

void BackKeyObserver::AddPopupObserable(Object& popup) {
    if (std::find(_popups.begin(), _popups.end(), &popup) == _popups.end()) _popups.emplace_back(&popup);
}

void BackKeyObserver::RemovePopupObserable(const Object& popup) {
    std::erase(_popups, &popup);
}

void BackKeyObserver::OnUpdate() {
    if (!Input::KeyWentDown(Key::Escape)) return;
    if (Object* top = _popups.empty() ? nullptr : _popups.back().Get()) top->Send(&IBackKeyReceiver::OnClickBackKey);
    std::erase(_popups, nullptr);
}

}  // namespace drav
