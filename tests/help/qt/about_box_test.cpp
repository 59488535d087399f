// The About box: its texts word for word, the version from the build, its
// place at the screen's corner and the ways to close it.
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include "help/qt/key_press.h"

#include "help/qt/about_box.h"
#include "help/qt/help_control_names.h"
#include "kit/qt/program_identity.h"

namespace rollwell {
namespace {

// Returns the label's text, or a marker naming the missing label, so a failed comparison shows
// which name was not found.
QString labelText(const AboutBox& box, const char* name) {
    const auto* label = box.findChild<QLabel*>(name);
    return label != nullptr ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

TEST(AboutBox, TitleMakerVersionAndDescription) {
    AboutBox box;
    EXPECT_EQ(box.objectName(), helpNames::aboutBox);
    EXPECT_EQ(box.windowTitle(), "About 1 Rollwell Game");
    EXPECT_EQ(labelText(box, helpNames::title), "1 Rollwell Game\nBrightfold Software");
    // The expected string is joined at compile time with the build's ROLLWELL_PROJECT_VERSION
    // literal, so it follows the project version.
    EXPECT_EQ(labelText(box, helpNames::version), "Version " ROLLWELL_PROJECT_VERSION);
    // The description is compared word for word, so any change to the shown text must be made here
    // as well.
    EXPECT_EQ(labelText(box, helpNames::description),
              "This program uses its own animated characters, eSpeak NG speech and Qt to produce a "
              "Bank Craps simulation.  "
              "Most possible craps bets are implemented, some bets may be limited due to game interfacing "
              "requirements.  This program is intended for intertainment only, and is NOT intended for gambling "
              "purposes. Brightfold Software does not garantee the accuracy of any game results. Neither "
              "Brightfold Software nor any of it's suppliers are liable for any gambling use or consequences of "
              "gambling that may result from using this game.");
    const auto* icon = box.findChild<QLabel*>(helpNames::icon);
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->pixmap().isNull());
    EXPECT_FALSE(box.windowIcon().isNull());
}

TEST(AboutBox, LicenceAndCredits) {
    AboutBox box;
    EXPECT_TRUE(labelText(box, helpNames::licence).contains("GNU General Public License, version 3 or later"));
    const QString credits = labelText(box, helpNames::credits);
    EXPECT_TRUE(credits.contains("eSpeak NG (GPL-3.0-or-later)"));
    EXPECT_TRUE(credits.contains("Qt 6 (LGPL-3.0)"));
}

struct VersionCase {
    ProgramVersion version;
    const char* caption;
};

class VersionCaption : public ::testing::TestWithParam<VersionCase> {};

// versionCaption puts "Version" before the three parts joined with dots; {10, 0, 205} gives
// "Version 10.0.205".
TEST_P(VersionCaption, IsMajorMinorRevision) {
    EXPECT_EQ(versionCaption(GetParam().version), GetParam().caption);
}

INSTANTIATE_TEST_SUITE_P(Versions, VersionCaption,
                         ::testing::Values(VersionCase{{0, 1, 0}, "Version 0.1.0"},
                                           VersionCase{{1, 12, 3}, "Version 1.12.3"},
                                           VersionCase{{10, 0, 205}, "Version 10.0.205"}));

TEST(AboutBox, StandsEightPixelsFromTheScreensCorner) {
    AboutBox box;
    box.show();
    // The position is checked after show, against the primary screen's full geometry.
    const QPoint corner = QGuiApplication::primaryScreen()->geometry().topLeft();
    EXPECT_EQ(box.pos(), corner + QPoint(8, 8));
}

// OK is the default button: Enter closes the box as OK does, and so does Escape.
TEST(AboutBox, OkEnterAndEscapeCloseIt) {
    const std::vector<std::function<void(AboutBox&)>> closers{
        [](AboutBox& box) { box.findChild<QPushButton*>(helpNames::aboutOk)->click(); },
        [](AboutBox& box) { testing::pressKey(box, Qt::Key_Return); },
        [](AboutBox& box) { testing::pressKey(box, Qt::Key_Escape); },
    };
    for (std::size_t i = 0; i < closers.size(); ++i) {
        AboutBox box;
        auto* ok = box.findChild<QPushButton*>(helpNames::aboutOk);
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), "OK");
        EXPECT_TRUE(ok->isDefault());
        // exec blocks in its own event loop, so the closer is queued on a zero-delay timer and
        // runs once that loop is running; called directly, it would act before the box is open.
        QTimer::singleShot(0, &box, [&box, &closers, i] { closers[i](box); });
        box.exec();
        // Each way of closing gets its own box, so one closer cannot hide another's failure.
        EXPECT_FALSE(box.isVisible()) << i;
    }
}

}  // namespace
}  // namespace rollwell
