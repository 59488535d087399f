#include "money/money_manager.h"

namespace rollwell {

MoneyListener& MoneyManager::events() {
    static MoneyListener silent;
    return listener ? *listener : silent;
}

}  // namespace rollwell
