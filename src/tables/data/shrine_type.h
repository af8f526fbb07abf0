#pragma once

namespace drav {

/// The values of the shrine table's column `Type`.
enum class ShrineType { None, BuffShrine, SummonShrine, LiefFountain };

}  // namespace drav
