#pragma once

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/random_source.h"
#include "engine/table_state.h"

namespace rollwell {

// A command the script cannot carry out; nothing of it was applied.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Drives the table's rules from text commands, one per line.
class ScriptRunner {
public:
    explicit ScriptRunner(std::ostream& out);

    // Runs one line; comments and blank lines do nothing. Throws ScriptError.
    void runLine(const std::string& line);
    TableState& table() { return *state_; }

private:
    using Args = std::vector<std::string>;
    void seat(const Args& args);
    void shooter(const Args& args);
    void unit(const Args& args);
    void bet(const Args& args);
    void roll(const Args& args);
    void show(const Args& args);
    void printRoll(const std::string& call);

    std::ostream& out_;
    SeededRandom random_;
    std::unique_ptr<TableState> state_;
};

}  // namespace rollwell
