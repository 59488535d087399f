/*
 * Reads the roster setting into one entry per slot and maps slots to their home positions. Each
 * file name is checked and split into a display name, a position character and a sex character.
 * The position character becomes a position word, which is looked up among the homes to find the
 * slot. A roster that fails any check is replaced whole by the default roster.
 */
#include "characters/roster.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "settings/setting_keys.h"
#include "settings/setting_values.h"

namespace rollwell {

namespace {

// Indexed by slot, so an entry's place is its slot number; index 0 is the empty home returned for
// slots out of range.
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
    // '0' gives a word that no home carries, so it finds no slot.
    case '0': return "dtTalk";
    case 'W': return "dWalk";
    case 'E': return "TableEast";
    default: break;
    }
    // A digit reaches its slot through its home's word: '3' gives "northeast", which maps back to
    // slot 3.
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
    // An empty word, from an unknown position character, matches no slot.
    for (int slot = 1; slot <= characterSlotCount; ++slot)
        if (!word.empty() && homes[static_cast<std::size_t>(slot)].positionWord == word) return slot;
    return std::nullopt;
}

namespace {

bool endsWithExtension(std::string_view name) {
    if (name.size() < extension.size()) return false;
    const std::string_view end = name.substr(name.size() - extension.size());
    return std::equal(end.begin(), end.end(), extension.begin(), [](char c, char e) {
        return std::tolower(static_cast<unsigned char>(c)) == e;
    });
}

// One entry, "Hal1M.acs": nothing when it names no character of a slot.
std::optional<RosterEntry> readEntry(std::string_view fileName) {
    if (!isPlainFileName(fileName) || !endsWithExtension(fileName)) return std::nullopt;
    RosterEntry entry;
    entry.fileName = std::string(fileName);
    // The ID drops the extension: "Hal1M.acs" gives "Hal1M".
    entry.id = entry.fileName.substr(0, fileName.size() - extension.size());
    // At least a display name, the position character and the sex character.
    if (entry.id.size() < 3) return std::nullopt;
    // The position character is second to last: in "Hal1M" it is '1', and the last character 'M'
    // is the sex.
    const std::optional<int> slot = slotOfPositionCharacter(entry.id[entry.id.size() - 2]);
    if (!slot) return std::nullopt;
    entry.slot = *slot;
    entry.sex = entry.id.back();
    // With the minimum ID of three characters, the display name is a single character.
    entry.displayName = entry.id.substr(0, entry.id.size() - 2);
    return entry;
}

std::optional<std::vector<RosterEntry>> readWholeRoster(std::string_view roster) {
    std::vector<RosterEntry> entries;
    std::array<bool, characterSlotCount + 1> named{};
    while (!roster.empty()) {
        const std::size_t cut = roster.find(separator);
        // An entry not followed by the separator, or an empty entry, spoils the whole roster.
        if (cut == std::string_view::npos || cut == 0) return std::nullopt;
        std::optional<RosterEntry> entry = readEntry(roster.substr(0, cut));
        roster.remove_prefix(cut + separator.size());
        // A second entry for a slot already named spoils the roster.
        if (!entry || named[static_cast<std::size_t>(entry->slot)]) return std::nullopt;
        named[static_cast<std::size_t>(entry->slot)] = true;
        entries.push_back(std::move(*entry));
    }
    // Slots 1 through walkingDealerSlot must all be named. An empty roster fails here and so reads
    // as the default.
    for (int slot = 1; slot <= walkingDealerSlot; ++slot)
        if (!named[static_cast<std::size_t>(slot)]) return std::nullopt;
    return entries;
}

}  // namespace

std::vector<RosterEntry> readRoster(std::string_view roster) {
    if (std::optional<std::vector<RosterEntry>> entries = readWholeRoster(roster)) return std::move(*entries);
    // The fallback is dereferenced unchecked, so the default character list must itself pass every
    // check above.
    return *readWholeRoster(setting::defaultCharacterList);
}

std::string unloadedCharactersMessage(const std::vector<UnloadedCharacter>& unloaded, std::string_view folder) {
    // One file gets singular wording throughout; any other count gets plural.
    const bool one = unloaded.size() == 1;
    std::string text =
        one ? "This character file could not be loaded:\n\n" : "These character files could not be loaded:\n\n";
    for (const UnloadedCharacter& file : unloaded) {
        text += file.fileName;
        if (!file.problem.empty()) text += " (" + file.problem + ")";
        text += '\n';
    }
    text += one ? "\nIt belongs in the folder\n" : "\nThey belong in the folder\n";
    text += folder;
    text += one ? "\n\nThe game goes on without its character." : "\n\nThe game goes on without their characters.";
    text += " Installing the game again puts back the files it came with.";
    return text;
}

}  // namespace rollwell
