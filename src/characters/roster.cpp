#include "characters/roster.h"

#include <cctype>

#include "settings/setting_keys.h"

namespace rollwell {

namespace {

constexpr std::array<SlotHome, characterSlotCount + 1> homes{{
    {"", 0, 0},
    {"west", 108, 505},
    {"northwest", 220, 380},
    {"northeast", 600, 380},
    {"east", 748, 515},
    {"southeast", 600, 600},
    {"southwest", 220, 605},
    {"dealer", 275, 320},
    {"boxman", 430, 410},
    {"stickman", 432, 590},
    {"dWalk", 275, 25},
    {"TableEast", 865, 285},
}};

std::string_view positionWord(char position) {
    switch (std::toupper(static_cast<unsigned char>(position))) {
    case '0': return "dtTalk";
    case 'W': return "dWalk";
    case 'E': return "TableEast";
    default: break;
    }
    if (position >= '1' && position <= '9') return homes[static_cast<std::size_t>(position - '0')].positionWord;
    return {};
}

constexpr std::string_view separator = " | ";
constexpr std::string_view extension = ".acs";

}  // namespace

const SlotHome& slotHome(int slot) {
    if (slot < 1 || slot > characterSlotCount) return homes[0];
    return homes[static_cast<std::size_t>(slot)];
}

std::optional<int> slotOfPositionCharacter(char position) {
    const std::string_view word = positionWord(position);
    for (int slot = 1; slot <= characterSlotCount; ++slot)
        if (!word.empty() && homes[static_cast<std::size_t>(slot)].positionWord == word) return slot;
    return std::nullopt;
}

std::optional<std::vector<RosterEntry>> readRoster(std::string_view roster, int fileCount) {
    if (roster.empty()) roster = setting::defaultCharacterList;
    std::vector<RosterEntry> entries;
    for (int i = 0; i < fileCount; ++i) {
        const std::size_t cut = roster.find(separator);
        if (cut == std::string_view::npos || cut == 0) return std::nullopt;
        RosterEntry entry;
        entry.fileName = std::string(roster.substr(0, cut));
        roster.remove_prefix(cut + separator.size());
        const std::size_t stem = entry.fileName.size() > extension.size() ? entry.fileName.size() - extension.size() : 0;
        entry.id = entry.fileName.substr(0, stem);
        if (entry.id.size() >= 2) {
            entry.sex = entry.id.back();
            entry.slot = slotOfPositionCharacter(entry.id[entry.id.size() - 2]).value_or(0);
            entry.displayName = entry.id.substr(0, entry.id.size() - 2);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace rollwell
