#pragma once

#include <string>

#include "engine/core/event.h"

namespace drav::Velmora {

enum class IDPType { guest, google, gamecenter, facebook };

/// The name that the server knows the provider by.
const char* IDPTypeName(IDPType type);

using SignInCallback = Callback<bool>;

/// Someone who can say who the player is.
class IIdProvider {
public:
    virtual ~IIdProvider() = default;

    virtual void Init() {}
    virtual void SignIn(SignInCallback callback) = 0;
    virtual void SignOut() {}
    virtual std::string GetToken() = 0;
    /// Empty while unknown. It is all that a login needs, so it must be kept like a password.
    virtual std::string GetUserID() = 0;
    virtual std::string GetUserEmail() = 0;
    virtual IDPType GetIDPType() const = 0;
};

/// The platform's games service.
class GPGS final : public IIdProvider, public Tracked {
public:
    void Init() override;
    void SignIn(SignInCallback callback) override;
    void SignOut() override;
    std::string GetToken() override;
    std::string GetUserID() override;
    std::string GetUserEmail() override;
    IDPType GetIDPType() const override { return IDPType::google; }

private:
    void OnResultLogin(bool success);

    std::string _token;
    std::string _userId;
    std::string _userEmail;
    SignInCallback _signInCallback;
};

/// An identity bound to the device.
class Guest final : public IIdProvider {
public:
    void SignIn(SignInCallback callback) override { callback(true); }
    std::string GetToken() override { return {}; }
    std::string GetUserID() override;
    std::string GetUserEmail() override { return "guest@example.invalid"; }
    IDPType GetIDPType() const override { return IDPType::guest; }
};

}  // namespace drav::Velmora
