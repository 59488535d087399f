#pragma once

#include <QWidget>

#include <vector>

#include "help/qt/help_contents.h"
#include "help/qt/help_pages.h"
#include "kit/qt/asset_folders.h"

class QListWidget;
class QUrl;

namespace rollwell {

class Button3D;
class HelpBrowser;

// The game's manual, `frm_help`: the pages of the help folder in a browser
// with the contents list beside it and Contents, Back, Forward and Close
// along the top. It does not hold up the game: showing a topic returns at once.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr, const QString& helpFolder = assetFolder(QStringLiteral("help")));

    // Opens the window, or brings it forward, at a topic (see helpTopic).
    void showTopic(const QString& topic);
    // What the game's Help button opens.
    void showHowToPlay();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void fillContentsList();
    void openContentsEntry(int row);
    void pageShown(const QUrl& page);
    void placeOnScreen();

    HelpPages pages_;
    std::vector<HelpContentsEntry> entries_;
    HelpBrowser* browser_ = nullptr;
    QListWidget* contentsList_ = nullptr;
    Button3D* contents_ = nullptr;
    Button3D* back_ = nullptr;
    Button3D* forward_ = nullptr;
    Button3D* close_ = nullptr;
};

}  // namespace rollwell
