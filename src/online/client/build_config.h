#pragma once

#include "foundation/singleton.h"

namespace drav::Velmora {

enum class GameMode { Development, Stage, Product };

/// Which of the studio's servers this build talks to.
class BuildConfig : public ServiceSingleton<BuildConfig> {
public:
    Velmora::GameMode GameMode() const { return Velmora::GameMode::Product; }
};

}  // namespace drav::Velmora
