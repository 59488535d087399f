#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace rollwell {

// A command the script cannot carry out; nothing of it was applied.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Args = std::vector<std::string>;

std::vector<std::string> splitWords(const std::string& line);
// The arguments' count must be `count`, else the usage is the error.
void expectArgs(const Args& args, std::size_t count, const char* usage);
int wholeNumber(const std::string& text, int low, int high, const char* what);
// "on" or "off".
bool onOff(const std::string& text, const char* what);
// A box number 4, 5, 6, 8, 9 or 10 as its number index.
int numberIndexArg(const std::string& text);
// A whole-dollar amount; whether the panels offer it is the rules' to say.
int dollarsArg(const std::string& text);

}  // namespace rollwell
