/*
 * Builds the texts shown when a player file or the players' folder cannot be read or written. Each
 * message names the file or folder and the problem through where(), then says what play does next.
 * The message that refuses a name picks "them" or "it" by counting the refused characters.
 */
#include "money/player_file_messages.h"

namespace rollwell {
namespace {

// Puts the path and the problem in separate paragraphs, the problem in parentheses: a path and
// "access denied" give "\n\n<path>\n\n(access denied)".
std::string where(const std::filesystem::path& place, std::string_view problem) {
    return "\n\n" + place.string() + "\n\n(" + std::string(problem) + ")";
}

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10: "é" is two
// bytes but counts as one character.
std::size_t characterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

}  // namespace

std::string unreadablePurseMessage(std::string_view playerName, const std::filesystem::path& file,
                                   std::string_view problem) {
    return "The purse of " + std::string(playerName) + " could not be read from its file:" + where(file, problem) +
           "\n\nYou play with a new purse for now. It is not saved over that file, which stays as it is, "
           "unless you start a new purse in its place with the table's Reset button.";
}

std::string unreadableSignInListMessage(const std::filesystem::path& file, std::string_view problem) {
    return "The list of players who signed in could not be read:" + where(file, problem) +
           "\n\nIts names are not shown, and the file stays as it is: no name is added to it or taken from it.";
}

std::string dataFolderNotWritableMessage(const std::filesystem::path& folder, std::string_view problem) {
    return "Nothing can be written in the folder of the players' files:" + where(folder, problem) +
           "\n\nYou can play, but your purse and the list of names are not saved.";
}

std::string unsavedFileMessage(const std::filesystem::path& file, std::string_view problem) {
    return "This file could not be saved:" + where(file, problem) + "\n\nIt keeps what it held before.";
}

std::string nameOutsideCodePageMessage(std::string_view name, std::string_view characters) {
    return "The name " + std::string(name) + " cannot be kept in the players' files, which cannot hold " +
           std::string(characters) + ".\n\nPlease type the name without " +
           (characterCount(characters) > 1 ? "them." : "it.");
}

}  // namespace rollwell
