#pragma once

#include "engine/core/component.h"

namespace drav {

class FirstScene;
class Popup_LoginError;

/// The start-up chain: sign-in, table version, tables, authentication, user record, item record. A failed download
/// falls back on the shipped tables; any other failure ends the chain with the connection-failure popup, whose button
/// quits, so that the player is never left before a title that waits for nothing.
class UILogin : public Component {
public:
    // Set by the scene.
    Ref<FirstScene> _uiIntro;
    Ref<Popup_LoginError> _loginErrorPopup;

    void OnClickLogin();
    void OnClicLogOut();
    void OnClickForceGuestLogin();
    /// The completion for an age gate put in front of the chain.
    void OnCompleteFamilPolicy(bool result, int age);

private:
    void OnStart() override;
    Routine BeginWhenServicesExist();

    void OnCompleteSign(bool success);
    void OnCompleteVersionChecking(bool success);
    void OnCompleteSpecData(bool success);
    void OnCompelteAuthByGameServer(bool success);
    void OnCompeleteItemInfo(bool success);
    void OnSceneChange(bool success);
    /// Ends the chain: logs the line and shows the popup.
    void Fail(std::string_view line);

    int _IDPLoginCount = 0;
    int _IDPLoginCountMax = 5;
};

}  // namespace drav
