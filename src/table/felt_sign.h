#pragma once

#include <string>

#include "engine/table_rules.h"

namespace rollwell {

// What the felt says of the rules in play, as a real table's sign does: the
// table's name over the largest odds it takes ("ODDS UP TO 10x").
std::string feltSignText(const TableRules& rules);

}  // namespace rollwell
