#pragma once

#include "foundation/singleton.h"

namespace drav {
struct Bitmap;
class Sprite;
}  // namespace drav

namespace drav::Velmora {

/// Hands texts and pictures to the system's share sheet. A picture that cannot be written is logged and not shared.
class GameSharer : public ServiceSingleton<GameSharer> {
public:
    void ShareText(std::string subject, std::string text);
    void ShareImageWithText(std::string subject, std::string text, const Bitmap& image);
    void ShareImageWithText(std::string subject, std::string text, const Sprite& image);
    /// Shares the screen as it is at the end of this frame.
    void ShareScreenShot(std::string subject, std::string text);

private:
    Routine CaptureAndShare(std::string subject, std::string text);
};

}  // namespace drav::Velmora
