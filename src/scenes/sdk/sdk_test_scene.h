#pragma once

namespace drav {

/// A developer's scene that works the SDK's services from buttons. The game never loads it.
void BuildSdkTestScene();

}  // namespace drav
