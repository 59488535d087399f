#include "table/felt_sign.h"

namespace rollwell {

std::string feltSignText(const TableRules& rules) {
    const std::string name = rules.kind == TableKind::casino ? "CASINO TABLE" : "ROLLWELL TABLE";
    return name + "\nODDS UP TO " + std::string(oddsMultipleText(rules.largestOdds));
}

}  // namespace rollwell
