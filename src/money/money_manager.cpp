/*
 * The two accessors hand out the listener and the voices the manager was wired with, and throw
 * std::logic_error while either pointer is still null.
 */
#include "money/money_manager.h"

#include <stdexcept>

namespace rollwell {

MoneyListener& MoneyManager::events() {
    if (listener == nullptr) throw std::logic_error("the money manager was given no window to tell");
    return *listener;
}

CharacterVoices& MoneyManager::speech() {
    if (voices == nullptr) throw std::logic_error("the money manager was given no voices");
    return *voices;
}

}  // namespace rollwell
