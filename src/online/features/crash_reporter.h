#pragma once

#include "foundation/singleton.h"

namespace drav::Velmora {

/// The place for a crash-reporting service. None is attached.
class CrashReporter : public ServiceSingleton<CrashReporter> {
public:
    bool Initialized = false;
};

}  // namespace drav::Velmora
