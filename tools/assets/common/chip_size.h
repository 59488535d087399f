#pragma once

namespace rollwell::art {

// Chip pictures are square; the engine's chip places are their top-left
// corners, so a chip's middle is half a chip further in.
constexpr int chipSize = 12;
constexpr double chipHalf = chipSize / 2.0;

}  // namespace rollwell::art
