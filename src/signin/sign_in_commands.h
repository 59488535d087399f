#pragma once

#include <string>
#include <string_view>

#include "base/task.h"

namespace rollwell {

struct SignInRecords;
struct SignInState;

inline constexpr const char* seatInstructionsText =
    "\n\nChoose a position to play at the craps table.\n\n"
    "   1. Place your mouse cursor on a number in the yellow circular overlay next to a character.\n"
    "   2. Click the number in the yellow circle.";

// The end of the start-up: the sign-in panel shows with the name list read
// from the data folder, the name box flashes and the dealer asks for a name.
void openSignIn(SignInState& state, SignInRecords& records);

// "OK" or Enter in the name box. An empty box gets the error sound and
// nothing else (false). Otherwise the name is signed in: added to the list
// when new, its purse file read, the session counts shown, the
// previous-session question asked when the purse is not zero, the "Player
// Name" setting written, and the position panel offers the seats. A damaged
// or unreadable list or purse file signs in with what could be read. A
// player another running copy of the game holds is refused with a message
// and nothing else happens (false), as is an OK while the question waits
// or a seat is being taken.
Task<bool> signInOk(SignInState& state, SignInRecords records);
// "Clear": an empty box gets the error sound (false); otherwise the name box
// and the player's name are emptied.
bool signInClear(SignInState& state, SignInRecords& records);

// "<< Back to Sign In": from the seat choice back to the flashing name box.
void backToSignIn(SignInState& state, SignInRecords& records);
// The money-manager panel's "<< Back": the name tags empty and the name
// still in the box signs in again, so the player chooses a seat anew.
Task<bool> backFromMoneyManager(SignInState& state, SignInRecords records);

// The refusal of a player another copy of the game holds.
std::string playerAtTableMessage(std::string_view playerName);

}  // namespace rollwell
