#pragma once

#include "engine/table_state.h"

namespace rollwell {

// "min.wav", the ordinary click of the money panels' buttons.
inline void playClick(TableState& state) {
    constexpr int minSound = 7;
    if (state.listener) state.listener->soundEffect(minSound);
}

}  // namespace rollwell
