// The contents list is read from the contents page's links.
#include <gtest/gtest.h>

#include "help/qt/help_contents.h"

namespace rollwell {
namespace {

struct ContentsCase {
    const char* html;
    std::vector<HelpContentsEntry> entries;
};

class ContentsEntries : public ::testing::TestWithParam<ContentsCase> {};

TEST_P(ContentsEntries, AreTheLinksInTheirOrder) {
    EXPECT_EQ(contentsEntries(QString::fromUtf8(GetParam().html)), GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(
    ContentsPages, ContentsEntries,
    ::testing::Values(
        ContentsCase{"<ul><li><a href=\"b.html\">Bets</a></li><li><a href=\"a.html\">Always</a></li></ul>",
                     {{"Bets", "b.html"}, {"Always", "a.html"}}},
        // A link whose words are formatted apart stays one entry.
        ContentsCase{"<p><a href=\"line.html\">Line <b>bets</b> and odds</a></p>", {{"Line bets and odds", "line.html"}}},
        ContentsCase{"<p><a href=\"x.html\">X</a><a href=\"y.html\">Y</a></p>", {{"X", "x.html"}, {"Y", "y.html"}}},
        ContentsCase{"<p>Don&apos;t <a href=\"d.html\">Don&apos;t   pass</a></p>", {{"Don't pass", "d.html"}}},
        ContentsCase{"<p><a name=\"top\">Top</a> no links here</p>", {}}, ContentsCase{"", {}}));

}  // namespace
}  // namespace rollwell
