#pragma once

#include "foundation/singleton.h"

namespace drav {

/// For components that answer the back key while their object is the top one of the `BackKeyObserver`.
class IBackKeyReceiver {
public:
    virtual void OnClickBackKey() = 0;

protected:
    ~IBackKeyReceiver() = default;
};

/// Takes the back key while it is enabled, ahead of every object registered before it. By itself it does nothing with
/// it, as a panel that holds off input while a request runs must not let the key open or close anything behind it.
class BackKeyTaker : public Component, public IBackKeyReceiver {
public:
    void OnClickBackKey() override {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Sends the back key to the object registered last. Every scene that shows popups holds one.
class BackKeyObserver : public MonoSingleton<BackKeyObserver> {
public:
    void AddPopupObserable(Object& popup);
    void RemovePopupObserable(const Object& popup);
    int GetPopupCount() const { return static_cast<int>(_popups.size()); }

private:
    void OnUpdate() override;

    std::vector<Ref<Object>> _popups;
};

}  // namespace drav
