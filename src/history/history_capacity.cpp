/*
 * Builds the dealer's capacity notice for the current roll and starts the history over once the
 * roll number passes the capacity.
 */
#include "history/history_capacity.h"

#include <string>
#include <utility>

#include "history/roll_history.h"

namespace rollwell {

void guardHistoryCapacity(RollHistory& history, TableState& state) {
    const int capacity = state.historyCapacity;
    history.capacityNotice.clear();
    // Returns with an empty notice unless the roll is exactly five short of the capacity, at it,
    // or past it. With a capacity of 100, rolls 95, 100 and 101 speak.
    if (state.rollNumber + 5 != capacity && state.rollNumber < capacity) return;

    const std::string stored = std::to_string(capacity);
    const std::string limit = "This game can only store " + stored + " rolls.  \\pau=600\\";
    std::string text;
    if (state.rollNumber + 5 == capacity) {
        text = "You have " + std::to_string(capacity - 5) + " dice rolls currently in the history section.  \\pau=600\\" +
               limit + "The dice roll history will be reset \\pau=400\\after the number of dice rolls in the history " +
               "section exceed " + stored + " rolls.\n\n";
    } else if (state.rollNumber == capacity) {
        text = "You have " + stored + " dice rolls currently stored in the history section.  \\pau=600\\" + limit +
               "The dice roll history will be reset on the next dice roll.\n\n";
    } else {
        text = "You have " + stored + " dice rolls in the history section.  \\pau=600\\" + limit +
               "The dice roll history is being reset .\n";
    }
    history.capacityNotice = std::move(text);
    // The notice is stored before the clear, so the reset message is still there to be said.
    if (state.rollNumber > capacity) clearHistory(history, state);
}

}  // namespace rollwell
