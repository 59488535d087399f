/*
 * Maps a player name to a purse file name. takesPlainName keeps the plain form for a name with no
 * refused byte, short enough and not starting with a device name. Every other name goes through
 * escaped(), which percent-encodes the refused bytes and '%', '.' and '~'. An escaped name too
 * long for the space before the ending is cut by cutEscaped and tagged with '~' and a hash of the
 * raw name, so cut names that share a beginning differ unless their hashes collide.
 */
#include "money/player_file_name.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace rollwell {
namespace {

constexpr std::string_view plainEnding = "_purse.dta";
constexpr std::string_view escapedEnding = "_purse.esc.dta";
constexpr std::size_t maxFileNameBytes = 255;
constexpr std::size_t hashMarkBytes = 17;  // "~" and 16 hex digits
constexpr std::string_view hexDigits = "0123456789ABCDEF";

// Refuses bytes below 0x20 and the nine characters Windows does not allow in file names; bytes
// 0x80 and up, as in UTF-8 names, pass.
bool isRefused(unsigned char c) {
    return c < 0x20 || std::string_view(R"(/\:*?"<>|)").find(static_cast<char>(c)) != std::string_view::npos;
}

// Uppercases ASCII only, so the device comparison does not depend on the locale and leaves UTF-8
// bytes as they are.
char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return upper(x) == upper(y); });
}

// Windows takes a file name whose part before the first dot (trailing blanks
// dropped) is a device name as that device, whatever follows.
bool beginsWithDeviceName(std::string_view fileName) {
    // COM and LPT also take the superscripts ¹ ² ³.
    static constexpr std::array<std::string_view, 32> devices{
        "CON",  "PRN",  "AUX",         "NUL",         "CONIN$",      "CONOUT$",     "COM0",        "COM1",
        "COM2", "COM3", "COM4",        "COM5",        "COM6",        "COM7",        "COM8",        "COM9",
        "LPT0", "LPT1", "LPT2",        "LPT3",        "LPT4",        "LPT5",        "LPT6",        "LPT7",
        "LPT8", "LPT9", "COM\xC2\xB9", "COM\xC2\xB2", "COM\xC2\xB3", "LPT\xC2\xB9", "LPT\xC2\xB2", "LPT\xC2\xB3"};
    // With no dot, find returns npos and substr runs to the end, so the whole name is the stem.
    std::string_view stem = fileName.substr(0, fileName.find('.'));
    while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
    return std::any_of(devices.begin(), devices.end(),
                       [&](std::string_view device) { return equalsIgnoringCase(stem, device); });
}

bool takesPlainName(std::string_view name) {
    for (char c : name) {
        if (isRefused(static_cast<unsigned char>(c))) return false;
    }
    const std::string fileName = std::string(name) + std::string(plainEnding);
    // The 255-byte limit counts the 10-byte ending too: a 245-byte name fits, a 246-byte name does
    // not.
    return fileName.size() <= maxFileNameBytes && !beginsWithDeviceName(fileName);
}

bool isEscaped(unsigned char c) {
    // '%' is escaped so the escaping can be undone, '.' so the first dot of an escaped file name
    // is the one in its ending, and '~' so the only '~' left is the hash mark.
    return isRefused(c) || c == '%' || c == '.' || c == '~';
}

std::string escaped(std::string_view name) {
    std::string out;
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (isEscaped(byte)) {
            out += '%';
            // High nibble first, then low: the byte '/' (0x2F) becomes "%2F".
            out += hexDigits[byte >> 4];
            out += hexDigits[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

std::uint64_t fnv1a(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        // 64-bit FNV-1a: each byte is xored in and then multiplied by the prime, with unsigned
        // overflow wrapping.
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

// Cuts an escaped name to at most `limit` bytes, never inside an escape or a UTF-8 character.
std::string_view cutEscaped(std::string_view text, std::size_t limit) {
    // Starts at the byte just past the limit; the caller only cuts names longer than the limit, so
    // text[limit] exists. Backing up over continuation bytes stops at a lead byte, so no character
    // is split.
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    // A '%' one or two bytes back means the cut would split an escape, so the whole escape is
    // dropped: "ab%2F" cut at 4 becomes "ab".
    if (end >= 1 && text[end - 1] == '%')
        end -= 1;
    else if (end >= 2 && text[end - 2] == '%')
        end -= 2;
    return text.substr(0, end);
}

}  // namespace

std::string purseFileName(std::string_view playerName) {
    if (takesPlainName(playerName)) return std::string(playerName) + std::string(plainEnding);
    std::string name = escaped(playerName);
    // The space for the stem is 255 minus the 14-byte ending, which is 241. A longer name keeps at
    // most 224 bytes, and '~' with 16 hex digits brings it back to at most 241.
    const std::size_t room = maxFileNameBytes - escapedEnding.size();
    if (name.size() > room) {
        std::string shortened(cutEscaped(name, room - hashMarkBytes));
        shortened += '~';
        // The hash is taken over the raw player name, not the escaped one.
        const std::uint64_t hash = fnv1a(playerName);
        // Shifts from 60 down to 0 in steps of 4 give 16 hex digits, most significant first.
        for (int shift = 60; shift >= 0; shift -= 4) shortened += hexDigits[(hash >> shift) & 0xF];
        name = shortened;
    }
    return name + std::string(escapedEnding);
}

}  // namespace rollwell
