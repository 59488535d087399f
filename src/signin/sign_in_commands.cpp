#include "signin/sign_in_commands.h"

#include "base/character_voices.h"
#include "characters/dealer_messages.h"
#include "engine/sound_effects.h"
#include "engine/table_state.h"
#include "money/money_manager.h"
#include "money/money_status.h"
#include "money/player_file_messages.h"
#include "money/player_file_purse.h"
#include "money/player_file_sign_in.h"
#include "money/previous_session.h"
#include "money/record_text.h"
#include "settings/setting_values.h"
#include "signin/name_box.h"
#include "signin/sign_in_listener.h"
#include "signin/sign_in_records.h"
#include "signin/sign_in_state.h"

namespace rollwell {

namespace {

// The first steps of "OK" and "Clear"; false, with nothing changed, for an empty box.
bool takeNameCommand(SignInState& state, SignInRecords& records) {
    if (state.nameBox.empty()) {
        playSound(records.table, SoundEffect::error);
        return false;
    }
    records.window.moneyPanelsShown();
    records.window.nameBoxDarkened();
    state.removeShown = false;
    playSound(records.table, SoundEffect::min);
    return true;
}

// The player's purse and session counts from the purse file. A part that
// is missing keeps what the run had, like a purse loaded earlier. A file
// that cannot be read gives a new purse, and the file is kept as it is.
PurseRecord readPlayerPurse(SignInState& state, SignInRecords& records) {
    PurseRecord record{records.money.purse, {}, records.table.sessionNumber, records.table.sessionsWon,
                       records.table.sessionsLost};
    const PurseFileRead read = readPurseFile(records.dataFolder, state.playerName, record);
    state.newPlayer = read.newPlayer;
    records.money.purseFileUnreadable = read.status == PlainFileStatus::unreadable;
    if (records.money.purseFileUnreadable) {
        records.money.purseWasReset = false;
        record = PurseRecord{};
        records.window.reportFileProblem(unreadablePurseMessage(
            state.playerName, purseFilePath(records.dataFolder, state.playerName), read.problem));
    }
    if (record.sessionNumber == 0) {
        record.sessionNumber = 1;
        record.sessionsWon = 0;
        record.sessionsLost = 0;
    }
    return record;
}

void showSessions(SignInRecords& records) {
    showSessionCounts(records.money, records.table);
    records.window.purseLabelsChanged();
}

// Names are added to "signIn.dta" and taken from it only when it could be read.
void saveNames(const SignInState& state, SignInRecords& records) {
    if (state.namesFileUnreadable) return;
    const RecordFileWrite written = writeSignInList(records.dataFolder, state.names);
    if (!written && !state.dataFolderUnwritable) {
        records.window.reportFileProblem(unsavedFileMessage(records.dataFolder / signInFileName, written.problem));
    }
}

// A name the files cannot keep exactly, or one another copy holds, is
// refused with its message. A Data folder that cannot be written is told,
// and the player signs in all the same.
bool claimName(SignInState& state, const std::string& name, SignInRecords& records) {
    if (name.empty()) return true;
    const std::string outside = charactersOutsideCodePage(name);
    if (!outside.empty()) {
        records.window.showErrorMessage(nameOutsideCodePageMessage(name, outside));
        return false;
    }
    const PlayerClaim claim = records.window.claimPlayer(name);
    if (claim.result == PlayerClaimResult::heldByAnotherCopy) {
        records.window.showErrorMessage(playerAtTableMessage(name));
        return false;
    }
    state.dataFolderUnwritable = !claim.problem.empty();
    if (state.dataFolderUnwritable) {
        records.window.reportFileProblem(dataFolderNotWritableMessage(records.dataFolder, claim.problem));
    }
    return true;
}

}  // namespace

void openSignIn(SignInState& state, SignInRecords& records) {
    state.stage = SignInStage::signedOut;
    SignInListRead read = readSignInFile(records.dataFolder);
    state.names = std::move(read.list);
    state.namesFileUnreadable = read.status == PlainFileStatus::unreadable;
    if (state.namesFileUnreadable) {
        records.window.reportFileProblem(unreadableSignInListMessage(records.dataFolder / signInFileName, read.problem));
    }
    state.selectedName.reset();
    state.nameFlashing = true;
    DealerMessageContext context;
    context.namesOnList = !state.names.names().empty();
    dealerSays(records.voices, dealerMessage(DealerMessage::enterName, {}, context));
}

std::string playerAtTableMessage(std::string_view playerName) {
    return std::string(playerName) + " is already playing at the table in another Rollwell window.";
}

Task<bool> signInOk(SignInState& state, SignInRecords records) {
    if (state.stage == SignInStage::askingPurse || state.stage == SignInStage::takingSeat) co_return false;
    const std::string name = playerNameOf(state.nameBox);
    if (!claimName(state, name, records)) co_return false;
    if (!takeNameCommand(state, records)) co_return false;
    state.seatInstructions = seatInstructionsText;
    state.nameFlashing = false;
    state.playerName = playerNameOf(state.nameBox);
    if (state.names.add(state.playerName)) saveNames(state, records);

    const PurseRecord record = readPlayerPurse(state, records);
    records.money.purse = record.purse;
    records.table.sessionNumber = record.sessionNumber;
    records.table.sessionsWon = record.sessionsWon;
    records.table.sessionsLost = record.sessionsLost;
    showSessions(records);

    if (record.purse.isZero()) {
        showPurse(records.money);
    } else {
        state.stage = SignInStage::askingPurse;
        co_await askPreviousSession(records.money, record.startDate);
    }
    records.window.seatChoiceOffered();
    // The answer to the question may have started the counts over.
    showSessions(records);

    records.voices.stopCharacter(dealerSlot);
    dealerSays(records.voices, dealerMessage(DealerMessage::chooseSeat, {}, {}));
    writeText(records.settings, setting::playerName, state.playerName);
    state.stage = SignInStage::choosingSeat;
    co_return true;
}

bool signInClear(SignInState& state, SignInRecords& records) {
    if (!takeNameCommand(state, records)) return false;
    state.nameBox.clear();
    state.playerName.clear();
    return true;
}

void backToSignIn(SignInState& state, SignInRecords& records) {
    state.stage = SignInStage::signedOut;
    records.window.seatChoiceWithdrawn();
    state.nameFlashing = true;
}

Task<bool> backFromMoneyManager(SignInState& state, SignInRecords records) {
    state.seatNames = {};
    return signInOk(state, records);
}

}  // namespace rollwell
