#pragma once

#include "engine/ui/widgets_fwd.h"
#include "foundation/back_key_observer.h"
#include "foundation/sequence_ex.h"

namespace drav {

class SurveyPopup;

/// The home panel, from which a run starts.
class UILobby : public Component, public IBackKeyReceiver {
public:
    void OnClickStartGame();
    /// With no popup open the back key asks whether to quit.
    void OnClickBackKey() override { _exitPopup->SetActive(true); }

    // Set by the scene.
    Ref<Object> _mapImg;
    Ref<SurveyPopup> _surveyPopup;
    Ref<Object> _startButton;
    Ref<Object> _exitPopup;
    Ref<Text> _uid, _energyCost;

private:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;

    Routine ShowStartButton();
    /// Once the records are known: the checks of energy and room, then the request.
    void StartGame();
    void ResposeStartGame(bool success);

    std::unique_ptr<SequenceEx> _seq;
    /// Where the map rests between its bobs.
    Vec3 _initPos = ZERO;
    /// From the tap until the request fails or the scene ends: a second start would cost the energy again.
    bool _isStarting = false;
};

}  // namespace drav
