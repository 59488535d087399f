/*
 * Lays out the game stats: a heading, eight title and value rows in the order of rows, the table
 * name below them, and two buttons at the foot. Each row's names and its values_ slot come from
 * the row's model index, not its position. So value(k) returns model value k's cell wherever it is
 * shown. The indexes 0 to 7 each appear once in rows, so every slot is filled.
 */
#include "table/qt/panels/statistics_panel.h"

#include "kit/qt/panel_looks.h"
#include "table/qt/panels/table_places.h"
#include "kit/qt/widgets/button_3d.h"
#include "kit/qt/widgets/game_name.h"
#include "kit/qt/widgets/table_font.h"
#include "kit/qt/widgets/text_label.h"
#include "table/qt/table_control_names.h"

namespace rollwell {

namespace {

// The shown title and the model index used for names and for the values_ slot.
struct StatisticsRow {
    const char* title;
    int value;
};

// Top to bottom; the value indexes are the model's.
constexpr std::array<StatisticsRow, StatisticsPanel::valueCount> rows{{
    {"Rolls Since Last Point", 0},
    {"Rolls This Player", 7},
    {"Point to Make", 1},
    {"Point This Roll", 2},
    {"Bank Roll", 4},
    {"Money On the Table", 3},
    {"Results Overall", 5},
    {"ResultsThis Roll", 6},
}};

constexpr int rowTop = 28;
// Row i starts at 28 + 22 i, so the last row starts at 182. The table name's top is 28 + 8 × 22 +
// 1 = 205.
constexpr int rowPitch = 22;
// Under the rows, over the buttons.
constexpr QRect tableNamePlace{6, rowTop + StatisticsPanel::valueCount * rowPitch + 1, 163, 18};

}  // namespace

StatisticsPanel::StatisticsPanel(QWidget* parent) : Panel3D(gameName(tableNames::statistics), parent) {
    setGeometry(QRect(tablePlaces::statisticsPlace, tablePlaces::statisticsSize));
    heading_ = addHeading(this, gameName(tableNames::statisticsHeading), "Game Stats", QRect(6, 5, 163, 21));

    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int top = rowTop + static_cast<int>(i) * rowPitch;
        TextLabel* title = addCaption(this, gameName(tableNames::statisticsTitles, rows[i].value), rows[i].title,
                                      QRect(6, top - 1, 93, rowPitch));
        title->setFont(tableFont(10, QFont::Normal, QFont::Condensed));
        // A title too long for 93 pixels breaks onto a second line within its 22-pixel row.
        title->setWordWrap(true);
        title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Stored by model index, so the display order in rows does not change value(k).
        values_[static_cast<std::size_t>(rows[i].value)] = addFigureCell(
            this, gameName(tableNames::statisticsValues, rows[i].value), QRect(101, top, 68, rowPitch - 2));
    }

    tableName_ = addCaption(this, gameName(tableNames::statisticsTable), QString(), tableNamePlace);
    tableName_->setFont(tableFont(11, QFont::Bold));
    tableName_->setAlignment(Qt::AlignCenter);
    tableName_->setAccessibleName(QStringLiteral("Table in play"));

    // Side by side, each 81 wide with a one-pixel gap, ending at 244 inside the 249-pixel panel.
    bankRoll_ = addButton(this, gameName(tableNames::bankRoll), "Bank Roll", QRect(6, 222, 81, 22));
    end_ = addButton(this, gameName(tableNames::end), "End", QRect(88, 222, 81, 22));
    bankRoll_->setAccessibleDescription(QStringLiteral("Opens the money manager to change your bank roll."));
    end_->setAccessibleDescription(QStringLiteral("Ends the game and closes the table."));
}

}  // namespace rollwell
