// rollwell-script: plays the table's rules from commands on standard input.
#include <iostream>
#include <string>

#include "script/script_runner.h"

// Each input line is numbered from 1, blank and comment lines included, so an error names the line
// as it stands in the file.
int main() {
    std::ios::sync_with_stdio(false);
    rollwell::ScriptRunner runner(std::cout);
    std::string line;
    for (int number = 1; std::getline(std::cin, line); ++number) {
        try {
            runner.runLine(line);
        } catch (const rollwell::ScriptError& e) {
            // Output already printed goes out before the error message.
            std::cout.flush();
            std::cerr << "error: line " << number << ": " << e.what() << '\n';
            // The first error ends the run with status 2; later lines are never read.
            return 2;
        }
    }
    return 0;
}
