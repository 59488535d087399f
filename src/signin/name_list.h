#pragma once

#include <cstddef>
#include <filesystem>

namespace rollwell {

struct SignInState;
struct TableState;
class SignInListener;

inline constexpr const char* selectNameToRemoveMessage = "Select a name to remove from the list!";

// A click on a listed name: the name box takes it and "Remove From List" shows.
void pickListedName(SignInState& state, std::size_t index);

enum class RemoveOutcome { removed, nothingSelected, listEmpty };

// "Remove From List", with the error sound whatever follows: the selected
// name leaves the list, the name box empties and the button hides. With no
// name selected the player is told to select one. The list file is written
// in every case but one that could not be read; the removed player's purse
// file stays.
RemoveOutcome removeListedName(SignInState& state, TableState& table, SignInListener& window,
                               const std::filesystem::path& dataFolder);

}  // namespace rollwell
