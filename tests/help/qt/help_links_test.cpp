// The manual holds together: every link leads to a page of the help folder
// and, where it names one, to an anchor on that page; every page is in the
// contents, and the page the game opens is there.
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include "help/qt/help_contents.h"
#include "help/qt/help_topics.h"
#include "help/qt/help_folder.h"

namespace rollwell {
namespace {

using testing::helpFolder;
using testing::helpPageNames;
using testing::helpPageText;

// Collects capture group 1 of every match of pattern in text, in the order the matches appear.
QStringList capturesOf(const QString& pattern, const QString& text) {
    QStringList found;
    auto it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext()) found << it.next().captured(1);
    return found;
}

// An anchor is either an id attribute or the name of an <a> tag, since a link may point at either.
QSet<QString> anchorsOf(const QString& page) {
    const QString text = helpPageText(page);
    QSet<QString> anchors;
    for (const QString& a : capturesOf(QStringLiteral("\\bid=\"([^\"]+)\""), text)) anchors.insert(a);
    for (const QString& a : capturesOf(QStringLiteral("<a\\s+name=\"([^\"]+)\""), text)) anchors.insert(a);
    return anchors;
}

TEST(HelpLinks, TheManualHasItsPagesAndTheOneTheGameOpens) {
    ASSERT_TRUE(QFileInfo(helpFolder()).isDir()) << qPrintable(helpFolder());
    const QStringList pages = helpPageNames();
    EXPECT_TRUE(pages.contains(helpPageFileName(helpTopic::contents)));
    EXPECT_TRUE(pages.contains(helpPageFileName(helpTopic::howToPlay)));
    // Requiring at least ten pages keeps a near-empty folder from passing the two contains checks.
    EXPECT_GE(pages.size(), 10);
}

TEST(HelpLinks, EveryLinkLeadsToAPageAndAnchorOfTheHelp) {
    const QStringList pages = helpPageNames();
    ASSERT_FALSE(pages.isEmpty());
    int links = 0;
    for (const QString& page : pages) {
        const QString text = helpPageText(page);
        ASSERT_FALSE(text.isEmpty()) << qPrintable(page);
        for (const QString& href : capturesOf(QStringLiteral("\\bhref=\"([^\"]*)\""), text)) {
            ++links;
            SCOPED_TRACE(qPrintable(page + QStringLiteral(" -> ") + href));
            // The part after '#' is the anchor. A link with nothing before the '#', such as
            // "#top", points into its own page.
            const qsizetype hash = href.indexOf(u'#');
            const QString file = hash < 0 ? href : href.left(hash);
            const QString anchor = hash < 0 ? QString() : href.mid(hash + 1);
            const QString target = file.isEmpty() ? page : file;
            // Plain file names only: nothing outside the folder, no web addresses.
            EXPECT_FALSE(target.contains(u'/') || target.contains(u':') || target.contains(u'\\'));
            // The target must exist as a file in the help folder itself.
            EXPECT_TRUE(QFileInfo(QDir(helpFolder()).filePath(target)).isFile());
            if (!anchor.isEmpty()) {
                EXPECT_TRUE(anchorsOf(target).contains(anchor));
            }
        }
    }
    // More than fifty links shows that the pattern found the manual's links, so a pattern that
    // matched nothing cannot pass.
    EXPECT_GT(links, 50);
}

TEST(HelpLinks, EveryPageIsInTheContentsAndLeadsBackToThem) {
    const QString contentsPage = helpPageFileName(helpTopic::contents);
    QSet<QString> listed;
    // Only pages the contents page links to count as listed. The contents page itself is skipped,
    // since it need not list or link to itself.
    for (const HelpContentsEntry& entry : contentsEntries(helpPageText(contentsPage))) listed.insert(entry.page);
    for (const QString& page : helpPageNames()) {
        if (page == contentsPage) continue;
        EXPECT_TRUE(listed.contains(page)) << qPrintable(page);
        // Each page must carry a link written exactly as href="<contents page>" to lead back to
        // the contents.
        EXPECT_TRUE(helpPageText(page).contains(QStringLiteral("href=\"%1\"").arg(contentsPage))) << qPrintable(page);
    }
}

TEST(HelpLinks, EveryPageHasATitleAndTheStyleSheet) {
    for (const QString& page : helpPageNames()) {
        const QString text = helpPageText(page);
        const QStringList titles = capturesOf(QStringLiteral("<title>([^<]+)</title>"), text);
        // Every page needs exactly one title and a link to help.css.
        EXPECT_EQ(titles.size(), 1) << qPrintable(page);
        EXPECT_TRUE(text.contains(QStringLiteral("href=\"help.css\""))) << qPrintable(page);
    }
}

}  // namespace
}  // namespace rollwell
