/*
 * Supplies the text of the thirteen call-outs: a fixed list on a come-out roll, and otherwise
 * lines built around the point number.
 */
#include "players/chatter_lines.h"

#include <array>

namespace rollwell {
namespace {

// The come-out roll's lines, 1 to 13.
constexpr std::array<const char*, chatterLineCount> comeOutLines{
    "Come on seven!",
    "Give me a seven!",
    "Yo eleven, let's go!",
    "I'll take a seven!",
    "Seven!",
    "Here comes a seven!",
    "Let's go eleven!",
    "It's gonna be a four!",
    "How about a ten?",
    "Maybe an eight!",
    "Dice don't fail me now.",
    "I can have it all.",
    "How do I do it!"};

std::string pointLine(int number, int point) {
    // The point is spoken with a blank before it, after "a" or "an".
    const std::string p = " " + std::to_string(point);
    // A point of eight takes "an"; every other point takes "a".
    const std::string a = point == 8 ? " an " : " a ";
    switch (number) {
    case 1: return p + " come on";
    case 2: return "Give me" + a + p + ".";
    case 3: return "Hard eight?";
    case 4: return "Anything but a 7!";
    case 5: return "Come on baby!";
    case 6: return "I feel" + a + p + "!";
    case 7: return "Show me" + a + p + ".";
    case 8: return "This feels good!";
    case 9: return "Don't stop me now!";
    case 10: return "I need" + a + p + ".";
    case 11: return "It has to be" + a + p + "!";
    case 12: return R"(I can do it, \pau=300\let's see)" + a + p;
    default: return point == 6 ? "A hard six will do it." : "Just keep em coming.";
    }
}

}  // namespace

std::string chatterLine(int number, int point) {
    // A point of 0 means a come-out roll; number must be 1 to 13 to index the list.
    if (point == 0) return comeOutLines[static_cast<std::size_t>(number - 1)];
    return pointLine(number, point);
}

}  // namespace rollwell
