#pragma once

#include <QObject>
#include <vector>

#include "base/task.h"

namespace rollwell {

class Button3D;
class HelpWindow;
class MainWindow;
class TableCharacters;

// The help opens beside the table, which waits under "Click OK to resume
// the game." until that OK, Roll Dice, a menu row or "Game Options" ends the
// pause; the About box opens over the table.
class HelpPause final : public QObject {
    Q_OBJECT

public:
    // `paused`: the commands that would start something while the help is read.
    HelpPause(MainWindow& window, TableCharacters& characters, std::vector<Button3D*> paused);

    void pauseForHelp();
    void showAbout();

private:
    Task<> pause();

    MainWindow& window_;
    TableCharacters& characters_;
    std::vector<Button3D*> paused_;
    HelpWindow* help_ = nullptr;  // made at the first "Help"
};

}  // namespace rollwell
