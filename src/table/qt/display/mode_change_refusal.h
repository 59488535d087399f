#pragma once

#include <optional>
#include <string_view>

#include "table/display_mode.h"

namespace rollwell {

// The message boxes of a refused mode change carry the short title.
inline constexpr std::string_view modeChangeMessageTitle = "Rollwell";

struct ModeChangeRefusal {
    enum class Icon { question, error };
    std::string_view text;
    Icon icon;
};

// What the player is told after a mode change; nothing after a success.
std::optional<ModeChangeRefusal> refusalFor(ModeChangeResult result);

}  // namespace rollwell
