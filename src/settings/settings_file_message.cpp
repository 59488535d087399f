/*
 * Builds the notice for an unusable settings file, with its path and the reason in brackets.
 */
#include "settings/settings_file_message.h"

namespace rollwell {

std::string settingsFileProblemMessage(std::string_view file, std::string_view problem) {
    return "The game's settings could not be read:\n\n" + std::string(file) + "\n\n(" + std::string(problem) +
           ")\n\nThe game plays with its usual settings, and what you change is not saved.";
}

}  // namespace rollwell
