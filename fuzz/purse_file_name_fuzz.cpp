// Feeds arbitrary player names to the purse file name rule, two at a time:
// every name must give a file name that stays in the "Data" folder and that
// any common file system takes, and two names must never share a file unless
// both were cut short and hashed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "money/player_file_name.h"

namespace {

using namespace rollwell;

void check(bool holds) {
    if (!holds) __builtin_trap();
}

constexpr std::string_view plainEnding = "_purse.dta";
constexpr std::string_view escapedEnding = "_purse.esc.dta";

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool validUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

// The name an escaped file name was made from; nothing when it was cut short and hashed.
std::optional<std::string> unescaped(std::string_view stem) {
    if (stem.find('~') != std::string_view::npos) return std::nullopt;
    std::string name;
    for (std::size_t i = 0; i < stem.size(); ++i) {
        if (stem[i] != '%') {
            name += stem[i];
            continue;
        }
        check(i + 2 < stem.size());
        const int high = hexValue(stem[i + 1]);
        const int low = hexValue(stem[i + 2]);
        check(high >= 0 && low >= 0);
        name += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return name;
}

// Checks one name's file name; gives whether it can be told back to the name.
bool checkName(std::string_view name, const std::string& file) {
    check(!file.empty() && file.size() <= 255 && file != "." && file != "..");
    for (char c : file) {
        const auto byte = static_cast<unsigned char>(c);
        check(byte >= 0x20 && std::string_view(R"(/\:*?"<>|)").find(c) == std::string_view::npos);
    }
    check(file.back() != '.' && file.back() != ' ');
    if (validUtf8(name)) check(validUtf8(file));
    if (file.ends_with(escapedEnding)) {
        const std::optional<std::string> back =
            unescaped(std::string_view(file).substr(0, file.size() - escapedEnding.size()));
        if (!back) return false;
        check(*back == name);
        return true;
    }
    check(file == std::string(name) + std::string(plainEnding));
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte tells where the first name ends.
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t cut = std::min<std::size_t>(data[0], bytes.size());
    const std::string_view first = bytes.substr(0, cut);
    const std::string_view second = bytes.substr(cut);
    const std::string firstFile = purseFileName(first);
    const std::string secondFile = purseFileName(second);
    const bool firstKept = checkName(first, firstFile);
    const bool secondKept = checkName(second, secondFile);
    if (first != second && (firstKept || secondKept)) check(firstFile != secondFile);
    return 0;
}
