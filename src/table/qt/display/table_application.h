#pragma once

#include <QString>
#include <memory>
#include <vector>

class QApplication;

namespace rollwell {

// The game's application object, made so the table shows whole and sharp.
// The screen is measured first; where the table at the desktop's own pixel
// ratio would not show whole, or the player keeps the screen's resolution,
// the application is made again with all its drawing scaled
// (QT_SCALE_FACTOR) to the table's scale from `fitDisplay`. Everything is
// then drawn at that device pixel ratio: text and pictures painted by the
// game stay sharp and clicks land where they are drawn. The screen itself is
// not touched here: the display mode guard switches it, by the same decision.
class TableApplication {
public:
    // `settingsFile`: the store the game reads; empty for the player's own.
    TableApplication(int argc, char** argv, const QString& settingsFile);
    ~TableApplication();
    TableApplication(const TableApplication&) = delete;
    TableApplication& operator=(const TableApplication&) = delete;

    // How much the game's drawing is enlarged over the desktop's own ratio
    // (below 1 where it is shrunk); 1 when it is drawn as the desktop's.
    double scaleOverDesktop() const { return scaleOverDesktop_; }

private:
    void make();

    std::vector<char*> arguments_;
    // What the application is given; it may take its own options out of it.
    std::vector<char*> given_;
    int givenCount_ = 0;
    std::unique_ptr<QApplication> application_;
    double scaleOverDesktop_ = 1;
};

}  // namespace rollwell
