#pragma once

#include <string>

namespace rollwell {

// What is wrong with a strategy file, and where.
struct StrategyFileError {
    std::string source;  // the file as the player named it
    int line = 0;        // 1-based; 0 for the file as a whole
    int column = 0;      // 1-based; 0 where not known
    std::string message;

    // "pass_line.toml, line 7, column 8: unknown bet 'plase6'; ..." as shown to a player.
    std::string text() const;
};

}  // namespace rollwell
