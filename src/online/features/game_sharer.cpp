/*
 * Passes texts and pictures to the share sheet. A sprite or a screenshot is first turned into a
 * bitmap, and a bitmap is written to a file in the cache folder, whose path is shared with the
 * text.
 */
#include "online/features/game_sharer.h"

#include "engine/device/device.h"
#include "engine/render/sprite.h"
#include "engine/render/svg.h"
#include "engine/services/share_sheet.h"
#include "engine/ui/screen.h"

namespace drav::Velmora {

void GameSharer::ShareText(std::string subject, std::string text) {
    ShareSheet::Instance().Share({std::move(subject), std::move(text)});
}

void GameSharer::ShareImageWithText(std::string subject, std::string text, const Bitmap& image) {
    // With an error code the call does not throw. If the folder cannot be made, saving the picture
    // into it fails and nothing is shared.
    std::error_code reportedBySaving;
    std::filesystem::create_directories(Device::CacheFolder(), reportedBySaving);
    // The name is fixed, so each picture overwrites the one shared before.
    const std::string file = Device::CacheFolder() + "/SharedImage.png";
    if (image.SavePng(file)) ShareSheet::Instance().Share({std::move(subject), std::move(text), file});
}

void GameSharer::ShareImageWithText(std::string subject, std::string text, const Sprite& image) {
    const Svg picture(image);
    ShareImageWithText(std::move(subject), std::move(text), picture.Rasterise(static_cast<int>(picture.Size().x)));
}

void GameSharer::ShareScreenShot(std::string subject, std::string text) {
    StartRoutine(CaptureAndShare(std::move(subject), std::move(text)));
}

// The texts are taken by value because the routine goes on after its caller has returned;
// references would dangle after the wait.
Routine GameSharer::CaptureAndShare(std::string subject, std::string text) {
    co_await EndOfFrame();
    if (Display* display = Screen::Current()) {
        ShareImageWithText(subject, text, display->Capture());
    } else {
        Log::Error("There is no screen to capture.");
    }
}

}  // namespace drav::Velmora
