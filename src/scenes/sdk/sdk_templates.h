#pragma once

#include "scenes/kit/kit.h"

namespace drav {

/// Registers the resources "FamilyPolicyPopup", "CommonPopup" and "CvsSpin". Each is a canvas of its own.
void RegisterSdkTemplates();

/// Makes every text at or below `parent` follow the SDK's own texts, with its present words as the key.
void UseBuiltinTexts(Kit::Parent parent);

}  // namespace drav
