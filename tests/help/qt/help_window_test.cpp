// The help window opens at the page asked for, moves through the manual by
// its contents list, its buttons and its keys, and says so plainly when the
// help is missing or a page cannot be read.
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <functional>
#include <utility>
#include <stdexcept>

#include <gtest/gtest.h>

#include "help/qt/key_press.h"

#include "help/qt/help_control_names.h"
#include "help/qt/help_folder.h"
#include "help/qt/help_topics.h"
#include "help/qt/help_window.h"
#include "kit/qt/widgets/button_3d.h"

namespace rollwell {
namespace {

using testing::helpFolder;

// Keeps only the file name of the browser's source, so checks ignore the folder and any fragment
// such as "#odds".
QString fileShown(const QTextBrowser& browser) { return QFileInfo(browser.source().toLocalFile()).fileName(); }

class HelpWindowTest : public ::testing::Test {
protected:
    // Finds a child control by type and object name. Throwing on a miss turns an absent control
    // into a test error that carries its name, instead of a null dereference.
    template <class T>
    T& control(HelpWindow& window, const char* name) {
        T* found = window.findChild<T*>(name);
        if (found == nullptr) throw std::runtime_error(name);
        return *found;
    }
    QTextBrowser& browser(HelpWindow& window) { return control<QTextBrowser>(window, helpNames::page); }
    QListWidget& contents(HelpWindow& window) { return control<QListWidget>(window, helpNames::contentsList); }
    void click(HelpWindow& window, const char* button) {
        Button3D& b = control<Button3D>(window, button);
        // A hidden or disabled button fails the test and the click is skipped, rather than
        // silently doing nothing.
        ASSERT_TRUE(b.isVisible() && b.isEnabled()) << button;
        b.click();
    }
    QString pageText(HelpWindow& window) { return browser(window).toPlainText(); }
};

TEST_F(HelpWindowTest, OpensAtHowToPlay) {
    HelpWindow window(nullptr, helpFolder());
    window.showHowToPlay();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.objectName(), helpNames::helpWindow);
    EXPECT_EQ(fileShown(browser(window)), "how_to_play.html");
    EXPECT_EQ(browser(window).documentTitle(), "How to play");
    EXPECT_EQ(window.windowTitle(), "1 Rollwell Game Help: How to play");
    EXPECT_TRUE(pageText(window).contains("Roll Dice"));
    // The contents list marks the page shown.
    ASSERT_GE(contents(window).currentRow(), 0);
    // currentItem is only dereferenced after the row check has passed.
    EXPECT_EQ(contents(window).currentItem()->text(), "How to play");
}

TEST_F(HelpWindowTest, TheContentsListIsTheContentsPage) {
    HelpWindow window(nullptr, helpFolder());
    window.showTopic(helpTopic::contents);
    QListWidget& list = contents(window);
    // A lower bound on the number of entries, not an exact count.
    ASSERT_GE(list.count(), 10);
    // Showing the contents page itself leaves no row selected.
    EXPECT_EQ(list.currentRow(), -1);
    // Each entry opens its page, whose title is the entry's.
    for (int row = 0; row < list.count(); ++row) {
        // Selecting a row is enough to open its page; no click is sent.
        list.setCurrentRow(row);
        EXPECT_EQ(browser(window).documentTitle(), list.item(row)->text()) << row;
        EXPECT_FALSE(pageText(window).contains("cannot be shown")) << row;
    }
}

TEST_F(HelpWindowTest, BackForwardAndContentsButtons) {
    HelpWindow window(nullptr, helpFolder());
    window.showHowToPlay();
    // The window has shown only one page, so it has nothing to go back or forward to.
    EXPECT_FALSE(control<Button3D>(window, helpNames::back).isEnabled());
    EXPECT_FALSE(control<Button3D>(window, helpNames::forward).isEnabled());

    click(window, helpNames::contents);
    EXPECT_EQ(fileShown(browser(window)), "index.html");
    // Follows a link the way a click on it would, fragment included. Resolving against the current
    // source keeps it inside the help folder.
    browser(window).setSource(browser(window).source().resolved(QUrl("line_bets.html#odds")));
    EXPECT_EQ(fileShown(browser(window)), "line_bets.html");

    click(window, helpNames::back);
    EXPECT_EQ(fileShown(browser(window)), "index.html");
    // The second Back reaches the first page shown, after which Back is disabled.
    click(window, helpNames::back);
    EXPECT_EQ(fileShown(browser(window)), "how_to_play.html");
    EXPECT_FALSE(control<Button3D>(window, helpNames::back).isEnabled());
    click(window, helpNames::forward);
    click(window, helpNames::forward);
    EXPECT_EQ(fileShown(browser(window)), "line_bets.html");
    // Two Forwards return to the newest page, so Forward is disabled again.
    EXPECT_FALSE(control<Button3D>(window, helpNames::forward).isEnabled());

    click(window, helpNames::close);
    EXPECT_FALSE(window.isVisible());
}

// The keys the keyboard page promises.
TEST_F(HelpWindowTest, KeysOfTheKeyboardPage) {
    HelpWindow window(nullptr, helpFolder());
    window.showHowToPlay();
    // A reference kept across topic changes, since the same browser widget shows every page.
    QTextBrowser& pages = browser(window);
    // After how_to_play and then keyboard, the browser has two pages for Alt+Left and Alt+Right to
    // move between.
    window.showTopic("keyboard");

    testing::pressKey(pages, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(fileShown(pages), "how_to_play.html");
    testing::pressKey(pages, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(fileShown(pages), "keyboard.html");

    window.showHowToPlay();
    // The scroll checks run on how_to_play, which must be long enough to scroll.
    QScrollBar& scroll = *pages.verticalScrollBar();
    // Each pair scrolls forward and then back. Landing exactly on top again shows that the two
    // keys move by the same amount.
    for (const auto& [key, back] : {std::pair{Qt::Key_Down, Qt::Key_Up}, std::pair{Qt::Key_PageDown, Qt::Key_PageUp}}) {
        const int top = scroll.value();
        testing::pressKey(pages, key);
        EXPECT_GT(scroll.value(), top) << key;
        testing::pressKey(pages, back);
        EXPECT_EQ(scroll.value(), top) << back;
    }

    // Tab reaches the first link, Enter follows it: "Contents" heads every page.
    window.showTopic("files");
    // Keys are sent to the browser widget itself, as in the Alt+arrow checks.
    testing::pressKey(pages, Qt::Key_Tab);
    testing::pressKey(pages, Qt::Key_Return);
    EXPECT_EQ(fileShown(pages), "index.html");

    testing::pressKey(pages, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(HelpWindowTest, AMissingHelpFolderIsSaidPlainly) {
    QTemporaryDir root;
    const QString gone = root.filePath("help");
    HelpWindow window(nullptr, gone);
    window.showHowToPlay();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(browser(window).documentTitle(), "Help is not installed");
    // The message names the folder it looked for, in the platform's native separators.
    EXPECT_TRUE(pageText(window).contains(QDir::toNativeSeparators(gone)));
    // Without a contents page the list is empty, and the Contents button keeps showing the
    // not-installed page.
    EXPECT_EQ(contents(window).count(), 0);
    click(window, helpNames::contents);
    EXPECT_EQ(browser(window).documentTitle(), "Help is not installed");
}

// One way of breaking how_to_play.html inside a fresh folder. what also becomes the test
// instance's name.
struct BrokenPage {
    const char* what;
    std::function<void(const QString& folder)> make;
};

class HelpWindowBrokenPage : public HelpWindowTest, public ::testing::WithParamInterface<BrokenPage> {};

TEST_P(HelpWindowBrokenPage, ShowsAPageSayingSoWithTheWayBack) {
    QTemporaryDir root;
    // A minimal contents page whose only link leads to how_to_play.html, so that page is the only
    // one broken.
    QFile contents(root.filePath("index.html"));
    ASSERT_TRUE(contents.open(QIODevice::WriteOnly));
    contents.write("<html><head><title>Contents</title></head><body>"
                   "<a href=\"how_to_play.html\">How to play</a></body></html>");
    contents.close();
    // Runs after index.html exists and receives the folder path, so only how_to_play.html is
    // affected.
    GetParam().make(root.path());

    HelpWindow window(nullptr, root.path());
    window.showHowToPlay();
    EXPECT_EQ(browser(window).documentTitle(), "This page cannot be shown");
    // The error page names the file it could not show.
    EXPECT_TRUE(pageText(window).contains("how_to_play.html"));
    // Its link leads back to the contents.
    window.showTopic("how_to_play");
    // The first link on the error page is expected to lead to the contents page.
    testing::pressKey(browser(window), Qt::Key_Tab);
    testing::pressKey(browser(window), Qt::Key_Return);
    EXPECT_EQ(browser(window).documentTitle(), "Contents");
}

// Three cases: "missing" does nothing, a folder is made under the page's name, or the page is made
// one byte larger than the limit.
INSTANTIATE_TEST_SUITE_P(
    BrokenPages, HelpWindowBrokenPage,
    ::testing::Values(BrokenPage{"missing", [](const QString&) {}},
                      BrokenPage{"a folder in its place",
                                 [](const QString& folder) { QDir(folder).mkdir("how_to_play.html"); }},
                      BrokenPage{"far too large",
                                 [](const QString& folder) {
                                     QFile page(QDir(folder).filePath("how_to_play.html"));
                                     ASSERT_TRUE(page.open(QIODevice::WriteOnly));
                                     // One byte over HelpPages::largestFile, the smallest size
                                     // that exceeds the limit.
                                     ASSERT_TRUE(page.resize(HelpPages::largestFile + 1));
                                 }}),
    [](const auto& info) {
        // Test names may not contain spaces, so "a folder in its place" becomes
        // "a_folder_in_its_place".
        QString name = QString::fromUtf8(info.param.what);
        name.replace(u' ', u'_');
        return name.toStdString();
    });

TEST_F(HelpWindowTest, WithoutAContentsPageTheListIsEmptyAndThePagesStillShow) {
    QTemporaryDir root;
    // Only how_to_play.html is written, with no index.html beside it.
    QFile page(root.filePath("how_to_play.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><head><title>How to play</title></head><body>Roll Dice</body></html>");
    page.close();

    HelpWindow window(nullptr, root.path());
    window.showHowToPlay();
    EXPECT_EQ(contents(window).count(), 0);
    EXPECT_EQ(browser(window).documentTitle(), "How to play");
    click(window, helpNames::contents);
    // With no index.html, the Contents button shows the page-cannot-be-shown page.
    EXPECT_EQ(browser(window).documentTitle(), "This page cannot be shown");
}

TEST_F(HelpWindowTest, ANameThatIsNoTopicOpensNoFile) {
    // A relative path, a file name with its extension, an empty name, an absolute path and a wrong
    // letter case. None of them is a topic.
    for (const char* topic : {"../how_to_play", "how_to_play.html", "", "/etc/passwd", "How_To_Play"}) {
        // A new window for each name, so nothing carries over from one case to the next.
        HelpWindow window(nullptr, helpFolder());
        window.showTopic(topic);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(browser(window).documentTitle(), "No such help topic") << topic;
        EXPECT_EQ(contents(window).currentRow(), -1);
        click(window, helpNames::contents);
        // Contents still opens index.html from the no-topic page.
        EXPECT_EQ(fileShown(browser(window)), "index.html");
    }
}

}  // namespace
}  // namespace rollwell
