#pragma once

#include <QColor>
#include <QString>
#include <span>
#include <string>
#include <vector>

#include "engine/cell.h"
#include "kit/qt/widgets/panel_3d.h"

namespace rollwell {

class TextLabel;

// A note under the rows; the named ones are told to hide.
struct RowNote {
    RowNote(const char* text, const char* name = nullptr) : text(text), name(name) {}
    QString text;
    const char* name;
};

// What a category panel holds, top to bottom: the heading, the column heads,
// one caption per row with its cells, the notes and the information line.
// The panel, its heading, true odds and edge are named alone; captions and
// cells by a group and the row.
struct RowPanelLayout {
    const char* panel;
    const char* heading;
    QString headingText;
    std::vector<QString> columnHeads;  // over the cell columns
    const char* rowGroup = nullptr;
    bool rowsIndexed = true;  // a one-row panel names its caption and cells alone
    std::vector<QString> rowTexts;
    std::vector<const char*> cellGroups;  // one per column
    QColor rowColour;
    std::vector<RowNote> notes;
    QString trueOddsCaption;  // empty: no true odds cell
    const char* trueOdds = nullptr;
    QString trueOddsText;
    const char* edge;
    QString edgeText;
    int betColumn = 0;  // the column of the bet's amount, a green box; the others are figures
};

// A category panel built from its layout; rows and cells are numbered from 0.
class RowPanel : public Panel3D {
    Q_OBJECT

public:
    RowPanel(const RowPanelLayout& layout, QWidget* parent);

    int rowCount() const { return static_cast<int>(captions_.size()); }
    TextLabel& caption(int row) { return *captions_.at(static_cast<std::size_t>(row)); }
    TextLabel& cell(int column, int row);
    TextLabel* trueOdds() { return trueOdds_; }
    TextLabel& edge() { return *edge_; }
    TextLabel& heading() { return *heading_; }
    // The note of that name; null when the panel has none.
    TextLabel* note(const char* name);
    const QColor& rowColour(int row) const;
    void setRowColour(int row, const QColor& colour) { rowColours_.at(static_cast<std::size_t>(row)) = colour; }

    // The cells of one column show the model's texts.
    void showColumn(int column, std::span<const Cell> cells);
    // Every caption back on its normal background.
    void showNormalColours();
    // Where controls below the information line may start, and grows the panel to hold them.
    int controlsTop() const { return height() - bottomMargin; }
    void growBy(int pixels) { resize(width(), height() + pixels); }

    static constexpr int bottomMargin = 8;

signals:
    void rowPointed(int row);
    void captionClicked(int row);
    void cellClicked(int column, int row);

private:
    std::vector<TextLabel*> captions_;
    std::vector<std::vector<TextLabel*>> columns_;
    std::vector<QColor> rowColours_;
    std::vector<TextLabel*> notes_;
    TextLabel* heading_;
    TextLabel* trueOdds_ = nullptr;
    TextLabel* edge_;
};

}  // namespace rollwell
