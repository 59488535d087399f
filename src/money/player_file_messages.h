#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace rollwell {

// What the player is told when a player file cannot be read or written:
// what, where and why, and what the game does about it.

// The purse file is there but cannot be read: play goes on with a new
// purse that is not saved over it until the player resets the purse.
std::string unreadablePurseMessage(std::string_view playerName, const std::filesystem::path& file,
                                   std::string_view problem);
// "signIn.dta" is there but cannot be read: its names are not shown and it
// is not written over.
std::string unreadableSignInListMessage(const std::filesystem::path& file, std::string_view problem);
// Nothing can be written in the Data folder: play goes on unsaved.
std::string dataFolderNotWritableMessage(const std::filesystem::path& folder, std::string_view problem);
// One file could not be saved; it keeps what it held.
std::string unsavedFileMessage(const std::filesystem::path& file, std::string_view problem);
// A name with characters the player files cannot keep is refused.
std::string nameOutsideCodePageMessage(std::string_view name, std::string_view characters);

}  // namespace rollwell
