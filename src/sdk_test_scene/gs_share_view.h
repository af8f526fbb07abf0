/*
 * Shares text, an image or a screenshot through the game sharer, reading the subject and text from
 * the scene at each press.
 */
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "online/features/game_sharer.h"
#include "sdk_test_scene/gs_panel.h"

namespace drav::Velmora {

class GSShareView : public GSPanel {
public:
    GSShareView() : GSPanel(3303) {}

    // Set by the scene.
    Ref<Text> _subject;
    Ref<Text> _text;
    Ref<Image> _img;

    void OnClickSendText() { GameSharer::Instance()->ShareText(_subject->GetText(), _text->GetText()); }
    void OnClickSendTextWithImage() {
        // Passes the sprite that the image holds at the time of the press.
        GameSharer::Instance()->ShareImageWithText(_subject->GetText(), _text->GetText(), _img->sprite);
    }
    void OnClickScreenShot() { GameSharer::Instance()->ShareScreenShot(_subject->GetText(), _text->GetText()); }
};

}  // namespace drav::Velmora
