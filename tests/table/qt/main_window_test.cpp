#include "table/qt/main_window.h"

#include <gtest/gtest.h>

namespace rollwell {
namespace {

TEST(MainWindow, IsAFixedTableSizedWindowWithTheGameTitle) {
    MainWindow window;
    window.show();
    EXPECT_EQ(window.objectName(), "frm_crapsMain");
    EXPECT_EQ(window.windowTitle(), "1 Rollwell Game");
    EXPECT_EQ(window.size(), QSize(1024, 768));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

}  // namespace
}  // namespace rollwell
