/*
 * Turns the result of a mode change into what the player is told: success gives nothing and each
 * failure kind gives its own fixed message with an icon.
 */
#include "table/qt/display/mode_change_refusal.h"

namespace rollwell {

std::optional<ModeChangeRefusal> refusalFor(ModeChangeResult result) {
    using Icon = ModeChangeRefusal::Icon;
    switch (result) {
        case ModeChangeResult::success:
            // Success is the only listed result that tells the player nothing.
            return std::nullopt;
        case ModeChangeResult::restartNeeded:
            // Only this result is shown with a question icon; every other failure gets the error
            // icon.
            return ModeChangeRefusal{
                "The computer must be restarted, this program attempted to to change video modes, but couldn't "
                "change video modes dynamically. 1024x768 pixels, 16 bit color is required.  You will need to "
                "restart your computer to set this screen mode.",
                Icon::question};
        case ModeChangeResult::invalidFlags:
            return ModeChangeRefusal{
                "An invalid set of flags was passed, can't change video modes.  1024x768 pixels, 16 bit color is "
                "required.",
                Icon::error};
        case ModeChangeResult::storingFailed:
            return ModeChangeRefusal{
                "Unable to write settings to the registry, can't change video modes. 1024x768 pixels, 16 bit color "
                "is required.",
                Icon::error};
        case ModeChangeResult::notSupported:
            return ModeChangeRefusal{
                "The graphics mode required for this game is not supported by your system, this program is unable "
                "to change video modes.  1024x768 pixels, 16 bit color is required.",
                Icon::error};
        case ModeChangeResult::driverFailed:
            return ModeChangeRefusal{
                "The display driver on your system failed to set the specified graphics mode, this program is "
                "unable tp change video modes. 1024x768 pixels, 16 bit color is required.",
                Icon::error};
    }
    // Reached only for a value outside the listed enumerators, such as one cast from an integer,
    // which is then treated like success.
    return std::nullopt;
}

}  // namespace rollwell
