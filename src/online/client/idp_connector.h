#pragma once

#include "foundation/singleton.h"
#include "online/client/id_providers.h"

namespace drav::Velmora {

/// Signs the player in with an identity provider.
class IDPConnector : public ServiceSingleton<IDPConnector> {
public:
    /// Null until the connector has started.
    IIdProvider* IDP() const { return _IDProvider.get(); }

    /// Reports true once the provider knows the player's id.
    void SignIn(Callback<bool> callback);
    void SignOut();
    /// Replaces the provider with the guest one and signs in.
    void FroceSignInGuest(Callback<bool> callback);

    bool IsSignIn() const { return _isSignByIDP; }
    bool IsGuest() const { return _IDProvider && _IDProvider->GetIDPType() == IDPType::guest; }

private:
    static constexpr float ID_RECEIVE_TIME_MAX = 5;

    void OnStart() override;
    void Install(std::unique_ptr<IIdProvider> provider);
    void OnResultLogin(bool success);
    Routine WaitForUserId();

    Callback<bool> _signInCompleteCallback;
    std::unique_ptr<IIdProvider> _IDProvider;
    bool _isSignByIDP = false;
};

}  // namespace drav::Velmora
