#pragma once

namespace drav {

/// Builds "MainScene": one run of a chapter.
void BuildMainScene();

}  // namespace drav
