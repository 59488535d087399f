/*
 * Handles the saved-name list on the sign-in screen: picking a name fills the box and shows the
 * remove button, and removal drops the selected entry, clears the box and selection, and saves the
 * list.
 */
#include "signin/name_list.h"

#include "engine/sound_effects.h"
#include "money/player_file_sign_in.h"
#include "signin/name_box.h"
#include "signin/sign_in_listener.h"
#include "signin/sign_in_state.h"

namespace rollwell {

void pickListedName(SignInState& state, std::size_t index) {
    // An index past the list leaves the state as it was.
    if (index >= state.names.names().size()) return;
    state.selectedName = index;
    state.nameBox = nameBoxText(state.names.names()[index]);
    state.removeShown = true;
}

namespace {

RemoveOutcome removeSelected(SignInState& state, SignInListener& window) {
    // An empty list returns without any message.
    if (state.names.names().empty()) return RemoveOutcome::listEmpty;
    // A selection left pointing past the list's end counts as none, and the player is asked to
    // select a name.
    if (!state.selectedName || *state.selectedName >= state.names.names().size()) {
        window.showErrorMessage(selectNameToRemoveMessage);
        return RemoveOutcome::nothingSelected;
    }
    state.names.remove(*state.selectedName);
    state.selectedName.reset();
    state.nameBox.clear();
    state.removeShown = false;
    return RemoveOutcome::removed;
}

}  // namespace

RemoveOutcome removeListedName(SignInState& state, TableState& table, SignInListener& window,
                               const std::filesystem::path& dataFolder) {
    // The sound plays before the outcome is known, so an empty list or a missing selection also
    // beeps.
    playSound(table, SoundEffect::error);
    const RemoveOutcome outcome = removeSelected(state, window);
    // A list that could not be read shows no names, so nothing was taken from the file.
    if (!state.namesFileUnreadable) writeSignInList(dataFolder, state.names);
    return outcome;
}

}  // namespace rollwell
