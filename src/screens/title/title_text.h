#pragma once

#include "engine/device/device.h"

namespace drav {

/// The title speaks before the text table has arrived, so its few texts are in the code.
inline const char* TitleText(const char* korean, const char* english) {
    return Device::Language() == SystemLanguage::Korean ? korean : english;
}

}  // namespace drav
