#pragma once

namespace drav {

/// The first scene: the title screen, and the managers that outlive it.
void BuildTitleScene();

}  // namespace drav
