#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "engine/bet_slots.h"
#include "money/player_file_sign_in.h"

namespace rollwell {

// Which of the sign-in's panels shows: the sign-in panel with the flashing
// name box, the position panel with the seat markers, or neither once the
// seat is taken.
// `takingSeat`: a seat was clicked and is being taken; `askingPurse`: the
// name is in and the previous-session question waits for its answer.
enum class SignInStage { signedOut, askingPurse, choosingSeat, takingSeat, seated };

// A name per seat.
using SeatNames = PerSeat<std::string>;

// The sign-in and the seat choice as their panels show them.
struct SignInState {
    SignInStage stage = SignInStage::signedOut;
    std::string nameBox;       // txt_playerName
    bool nameFlashing = false; // tmr_flashName runs
    SignInList names;          // lst_names
    bool namesFileUnreadable = false; // "signIn.dta" is kept as it is: never written over
    bool dataFolderUnwritable = false; // told once at the OK; the saves that fail after it are not told again
    std::optional<std::size_t> selectedName;
    bool removeShown = false;  // cmd_removeName "Remove From List"
    std::string playerName;    // the name signed in: it names the purse file
    bool newPlayer = false;    // no purse was on record for the name: the first lesson is for him
    std::string seatInstructions; // lbl_choosePos
    SeatNames seatNames{};     // each seat's name tag and legend label; empty until named
    std::string statsHeading;  // fxl_crapsStatasHeader
};

}  // namespace rollwell
