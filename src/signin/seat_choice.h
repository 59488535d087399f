#pragma once

#include <string>

#include "base/task.h"
#include "engine/money.h"
#include "signin/sign_in_state.h"

namespace rollwell {

class SettingsStore;
struct SignInRecords;

// The bankroll a seat starts with: the setting "Bankroll", 300 when it is 0 or missing.
Money startingBankroll(const SettingsStore& settings);

// Every seat's name once the human sits at `humanSeat`: the player's name
// there, and at each other seat not yet named its computer player's name.
void nameSeats(SeatNames& names, int humanSeat, const std::string& playerName, const SeatNames& computerNames);

// A click on seat marker `seat` while the seats are offered: the human sits
// there, every seat is named, the seat's bankroll is loaded from the
// settings and the money-manager panel opens with the dealer's announcement
// of it, once the sound effect playing has ended. False, with nothing
// changed, when no seat choice is open (a seat already being taken included).
Task<bool> chooseSeat(SignInState& state, SignInRecords records, int seat, SeatNames computerNames);

}  // namespace rollwell
