/*
 * Gives `PostData` a fixed stored name, independent of its C++ name.
 */
#pragma once

#include "foundation/player_pref_ex.h"
#include "online/records/sdk_reply_fields.h"

template <>
inline constexpr const char* drav::nrbf::STORED_NAME<drav::PostData> = "Velmora.PostData";
