#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/device/system_language.h"

/// What the game asks of the phone that it believes it runs on.
namespace drav::Device {

/// Random, made once, and kept apart from the preferences so that losing them never loses the account. Empty when its
/// file is there but cannot be read.
const std::string& Id();

/// Answers in the next frame, unless its file is there but cannot be read.
void RequestAdvertisingId(Callback<const std::string&> done);

/// From the locale, unless it was set.
SystemLanguage Language();
void SetLanguage(SystemLanguage language);

/// True unless it was set otherwise: the server may well be on this machine.
bool IsOnline();
void SetOnline(bool online);

std::string AppId();
std::string AppVersion();

/// A folder for files that may be lost at any time.
std::string CacheFolder();

void KeepScreenAwake();

/// Shows an http or https page in the browser, if the game has a window. Any other address is logged and refused.
void OpenUrl(const std::string& url);
Event<const std::string&>& PageOpened();

/// Makes the call at the beginning of the next frame, which is how a service of the platform answers.
void Notify(Callback<> notification);

}  // namespace drav::Device
