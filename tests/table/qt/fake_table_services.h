#pragma once

#include <string>
#include <vector>

#include "table/qt/table_window_services.h"

namespace rollwell::testing {

// Writes down every call the window makes, in order.
class FakeTableServices : public TableWindowServices {
public:
    std::vector<std::string> calls;

    void playSoundEffect(int number) override { calls.push_back("sound " + std::to_string(number)); }
    void dealerSays(const std::string& text, bool wait) override {
        calls.push_back((wait ? "say and wait: " : "say: ") + text);
    }
    void stopDealer() override { calls.push_back("stop dealer"); }
    void closeOptionsPanel() override { calls.push_back("close options"); }
    void closeBetPanels() override { calls.push_back("close bet panels"); }
    void noBetWarningChanged(bool checked) override {
        calls.push_back(checked ? "no bet warning on" : "no bet warning off");
    }
    void resetGame() override { calls.push_back("reset game"); }
    void turnLegendOptionOff() override { calls.push_back("legend option off"); }
    void uncheckLegendBox() override { calls.push_back("legend box unchecked"); }
    void windowMinimised() override { calls.push_back("minimised"); }
    void windowRestored() override { calls.push_back("restored"); }
    void closeProgram() override { calls.push_back("close program"); }
};

}  // namespace rollwell::testing
