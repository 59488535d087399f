/*
 * Rules for the sign-in name box: trimming text to the limit, taking the signed-in name from it,
 * choosing the flashing background, and the state changes for typing and key presses.
 */
#include "signin/name_box.h"

#include "signin/sign_in_state.h"

namespace rollwell {

namespace {
// A UTF-8 continuation byte has the pattern 10xxxxxx; it belongs to the character before it and is
// not counted.
bool continuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }
}  // namespace

std::string nameBoxText(std::string_view typed) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < typed.size(); ++at) {
        if (continuesCharacter(typed[at])) continue;
        // Cuts at the first byte of the eleventh character, so a multi-byte character is never
        // split: ten "é" take 20 bytes and are all kept.
        if (characters == nameBoxLimit) return std::string(typed.substr(0, at));
        ++characters;
    }
    return std::string(typed);
}

std::string playerNameOf(std::string_view boxText) {
    const std::size_t first = boxText.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(boxText.substr(first));
}

Rgb nameBoxBackground(bool flashing, std::int64_t millisecondsFlashing) {
    if (!flashing || millisecondsFlashing < 0) return nameBoxColour::darkBlue;
    // Counts whole flash periods since the start: 0–999 ms dark, 1000–1999 light, 2000 dark again.
    return (millisecondsFlashing / nameFlashMilliseconds) % 2 == 0 ? nameBoxColour::darkBlue
                                                                   : nameBoxColour::lightBlue;
}

void typeName(SignInState& state, std::string_view text) { state.nameBox = nameBoxText(text); }

void pressKeyInNameBox(SignInState& state) { state.nameFlashing = false; }

}  // namespace rollwell
