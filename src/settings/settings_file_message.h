#pragma once

#include <string>
#include <string_view>

namespace rollwell {

// The settings file cannot be used: the game plays with its usual settings
// and leaves the file alone.
std::string settingsFileProblemMessage(std::string_view file, std::string_view problem);

}  // namespace rollwell
