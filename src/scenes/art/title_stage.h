#pragma once

namespace drav {

/// Builds the scene behind the title, with its camera: the hero whirling in a torch-lit hall, monsters closing in.
/// The top third and the bottom fifth of the picture are left calm for the name and the prompt.
void BuildTitleStage();

}  // namespace drav
