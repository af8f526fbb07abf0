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
