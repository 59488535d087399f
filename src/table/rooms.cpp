/*
 * Reads a room picture's display name and colour scheme from the end of its file name. It counts
 * characters in UTF-8, so a multi-byte name is never cut inside a character. It also builds a room
 * chooser sorted without regard to case, and writes the player's pick to the settings store.
 */
#include "table/rooms.h"

#include <algorithm>
#include <optional>

#include "settings/setting_keys.h"
#include "settings/setting_values.h"

namespace rollwell {
namespace {

constexpr std::string_view refusedRoom = ".jpg";
constexpr int nameEndingLength = 6;  // " 0.jpg"
constexpr int schemeDigitFromEnd = 5;

// UTF-8 continuation bytes have the bit form 10xxxxxx.
bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Where the last `count` characters of UTF-8 text begin; nothing when it has fewer.
std::optional<std::size_t> startOfLastCharacters(std::string_view text, int count) {
    std::size_t at = text.size();
    for (int seen = 0; seen < count; ++seen) {
        // Stepping back over continuation bytes makes each count one whole character. For example,
        // in "Café 0.jpg" the 'é' takes two bytes, so the last six characters start at byte 5.
        if (at == 0) return std::nullopt;
        --at;
        while (at > 0 && isContinuationByte(text[at])) --at;
    }
    return at;
}

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sortsBefore(const std::string& a, const std::string& b) {
    const bool equalIgnoringCase = std::equal(a.begin(), a.end(), b.begin(), b.end(),
                                              [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
    // Names that differ only in case fall back to plain byte order, which gives them a fixed
    // order: "A" sorts before "a".
    if (equalIgnoringCase) return a < b;
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return lowerAscii(x) < lowerAscii(y); });
}

}  // namespace

std::string roomDisplayName(std::string_view fileName) {
    // A name shorter than six characters gives an empty display name. For example, "Green Apple
    // 0.jpg" gives "Green Apple".
    return std::string(fileName.substr(0, startOfLastCharacters(fileName, nameEndingLength).value_or(0)));
}

int roomColourScheme(std::string_view fileName) {
    const std::optional<std::size_t> at = startOfLastCharacters(fileName, schemeDigitFromEnd);
    // The fifth character from the end is the scheme digit: in "Green Apple 0.jpg" the last five
    // are "0.jpg". A name that is too short reads as a blank, which gives scheme 0.
    const char digit = at ? fileName[*at] : ' ';
    return digit >= '0' && digit <= '3' ? digit - '0' : 0;
}

int tableSignScheme(int colourScheme) {
    return colourScheme == 3 ? 0 : colourScheme;
}

bool isRefusedRoom(std::string_view crapsRoom) {
    return crapsRoom == refusedRoom;
}

RoomChooser roomChooser(std::vector<std::string> fileNames) {
    // The sort comes before the display names are made, so both vectors share one order.
    std::sort(fileNames.begin(), fileNames.end(), sortsBefore);
    RoomChooser chooser;
    for (const std::string& name : fileNames) chooser.displayNames.push_back(roomDisplayName(name));
    chooser.fileNames = std::move(fileNames);
    return chooser;
}

std::optional<std::string> chooseRoom(const RoomChooser& chooser, int position, SettingsStore& store) {
    // A negative or too-large position returns before anything is written to the store.
    if (position < 0 || static_cast<std::size_t>(position) >= chooser.fileNames.size()) return std::nullopt;
    const std::string& room = chooser.fileNames[static_cast<std::size_t>(position)];
    writeText(store, setting::crapsRoom, room);
    return room;
}

}  // namespace rollwell
