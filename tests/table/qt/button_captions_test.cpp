// Every button of the game, shown or waiting in a hidden panel, shows its
// whole caption: the words wrapped on its face fit inside the bevel.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTemporaryDir>

#include "common/game_run.h"
#include "kit/qt/game_clock.h"
#include "kit/qt/widgets/button_3d.h"
#include "support/given_dice.h"
#include "table/qt/table_game.h"

namespace rollwell {
namespace {

TEST(ButtonCaptions, EveryCaptionFitsItsButton) {
    GameClock::VirtualTime virtualTime;
    QTemporaryDir folder;
    testing::GivenDice dice;
    TableGame game(GameSetup{.settingsFile = folder.filePath("settings.conf"),
                             .dataFolder = folder.filePath("Data"),
                             .seed = 9,
                             .dice = &dice});
    game.start();
    GameRun::settle();
    const QList<Button3D*> buttons = game.window().findChildren<Button3D*>();
    ASSERT_GT(buttons.size(), 20);
    for (const Button3D* button : buttons) {
        if (button->text().isEmpty()) continue;
        SCOPED_TRACE(button->objectName().toStdString() + " \"" + button->text().toStdString() + "\"");
        const QRect face = button->captionFace();
        const QRect needed =
            QFontMetrics(button->captionFont()).boundingRect(face, Button3D::captionFlags, button->text());
        EXPECT_LE(needed.width(), face.width());
        EXPECT_LE(needed.height(), face.height());
        // Shrunk two pixels at most, so it still reads as the table's lettering.
        EXPECT_GE(button->captionFont().pixelSize(), button->font().pixelSize() - 2);
    }
}

}  // namespace
}  // namespace rollwell
