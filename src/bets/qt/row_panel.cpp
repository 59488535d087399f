/*
 * Builds a hidden category panel from a RowPanelLayout, stacking from top to bottom the heading,
 * the column heads, one caption per row with its cells, the notes and the information line. The
 * local `top` carries the running vertical position through the constructor. The constructor fills
 * captions_, rowColours_ and one label vector per column in columns_, all in row order, and cell,
 * showColumn, rowColour and showNormalColours index into them. Captions and cells re-emit pointer
 * entry and clicks as rowPointed, captionClicked and cellClicked with their own row and column, so
 * callers never connect to the labels directly.
 */
#include "bets/qt/row_panel.h"

#include <QFontMetrics>

#include "bets/qt/bet_panel_colours.h"
#include "kit/qt/kept_on_top.h"
#include "kit/qt/panel_looks.h"
#include "kit/qt/widgets/game_name.h"
#include "kit/qt/widgets/table_font.h"
#include "kit/qt/widgets/text_label.h"

namespace rollwell {

namespace {

// Pixel sizes of the layout. Each caption and cell is drawn 2 pixels shorter than rowPitch, so
// neighbouring rows keep a small gap.
constexpr int margin = 8;
constexpr int headingHeight = 22;
constexpr int headsHeight = 16;
constexpr int rowPitch = 22;
constexpr int captionWidth = 168;
constexpr int cellWidth = 70;
constexpr int gap = 4;
constexpr int noteHeight = 30;
constexpr int infoHeight = 18;
constexpr int darkRow = 100;  // rows darker than this take white text

// With rowsIndexed the label's name comes from the group and the row number; otherwise it comes
// from the group alone.
QString rowName(const char* group, bool indexed, int row) {
    return indexed ? gameName(group, row) : gameName(group);
}

// Left edge of a cell column, counted from the caption's right edge plus one gap. Column 0 is at 8
// + 168 + 4 = 180 and column 1 at 180 + 74 = 254; cellLeft(columns) gives the edge just past the
// last column.
int cellLeft(int column) {
    return margin + captionWidth + gap + column * (cellWidth + gap);
}

// A head wider than its column gets a smaller font rather than losing letters.
void fitToWidth(TextLabel& label) {
    QFont font = label.font();
    // Two pixels are kept spare. The font shrinks one pixel at a time and stops at 7 pixels even
    // if the text is still too wide.
    const int room = label.width() - 2;
    while (font.pixelSize() > 7 && QFontMetrics(font).horizontalAdvance(label.text()) > room)
        font.setPixelSize(font.pixelSize() - 1);
    label.setFont(font);
}

}  // namespace

RowPanel::RowPanel(const RowPanelLayout& layout, QWidget* parent) : Panel3D(gameName(layout.panel), parent) {
    const int columns = static_cast<int>(layout.cellGroups.size());
    // cellLeft(columns) ends with a trailing gap, which is taken back before one margin is added.
    // With 3 columns: 180 + 3 * 74 = 402, then 402 + 8 - 4 = 406.
    const int width = cellLeft(columns) + margin - gap;
    heading_ = addHeading(this, gameName(layout.heading), layout.headingText,
                          QRect(margin, margin, width - 2 * margin, headingHeight));
    int top = margin + headingHeight;
    // Heads are drawn for every entry of columnHeads. The accessible names below read
    // columnHeads.at(c) for each cell column, so columnHeads needs at least as many entries as
    // cellGroups, or at() throws.
    for (int c = 0; c < static_cast<int>(layout.columnHeads.size()); ++c) {
        TextLabel* head = addCaption(this, QString(), layout.columnHeads[static_cast<std::size_t>(c)],
                                     QRect(cellLeft(c), top, cellWidth, headsHeight));
        head->setAlignment(Qt::AlignCenter);
        fitToWidth(*head);
    }
    top += headsHeight + 2;

    // One vector per column, each filled in row order, so columns_[c][r] is the cell at column c
    // and row r.
    columns_.resize(static_cast<std::size_t>(columns));
    for (int r = 0; r < static_cast<int>(layout.rowTexts.size()); ++r) {
        const int y = top + r * rowPitch;
        TextLabel* caption = addCaption(this, rowName(layout.rowGroup, layout.rowsIndexed, r),
                                        layout.rowTexts[static_cast<std::size_t>(r)],
                                        QRect(margin, y, captionWidth, rowPitch - 2));
        caption->setFont(tableFont(12, QFont::Bold));
        // qGray rates the row colour's brightness from 0 to 255. Below darkRow the caption text is
        // white, otherwise black.
        caption->setTextColour(qGray(layout.rowColour.rgb()) < darkRow ? Qt::white : Qt::black);
        caption->setEdge(BevelLook::raised);
        caption->setCursor(Qt::PointingHandCursor);
        // The row is captured by value, so each caption reports its own row number.
        connect(caption, &TextLabel::pointerEntered, this, [this, r] { emit rowPointed(r); });
        connect(caption, &TextLabel::clicked, this, [this, r] { emit captionClicked(r); });
        captions_.push_back(caption);
        rowColours_.push_back(layout.rowColour);
        for (int c = 0; c < columns; ++c) {
            TextLabel* cell = addFigureCell(this, rowName(layout.cellGroups[static_cast<std::size_t>(c)],
                                                          layout.rowsIndexed, r),
                                            QRect(cellLeft(c), y, cellWidth, rowPitch - 2));
            cell->setCursor(Qt::PointingHandCursor);
            // Only the column named by betColumn gets the bet box background.
            if (c == layout.betColumn) cell->setBackgroundColour(betColour::betBox);
            // An empty cell still tells a screen reader which bet it is.
            cell->setAccessibleName(layout.rowTexts[static_cast<std::size_t>(r)].trimmed() + u' ' +
                                    layout.columnHeads.at(static_cast<std::size_t>(c)).simplified());
            connect(cell, &TextLabel::pointerEntered, this, [this, r] { emit rowPointed(r); });
            connect(cell, &TextLabel::clicked, this, [this, c, r] { emit cellClicked(c, r); });
            columns_[static_cast<std::size_t>(c)].push_back(cell);
        }
    }
    // Moves past the last row, plus 4 pixels, to where the notes begin.
    top += static_cast<int>(layout.rowTexts.size()) * rowPitch + 4;

    for (const RowNote& note : layout.notes) {
        // A note without a name gets an empty object name.
        const QString name = note.name == nullptr ? QString() : gameName(note.name);
        TextLabel* text = addCaption(this, name, note.text, QRect(margin, top, width - 2 * margin, noteHeight));
        text->setFont(tableFont(10));
        text->setWordWrap(true);
        notes_.push_back(text);
        // Every note takes a fixed height whatever its text, so a long wrapped note is clipped to
        // 30 pixels.
        top += noteHeight + 2;
    }

    // The information line: a caption with its cell at the panel's right edge, one line each.
    const int infoCell = 64;
    // The caption and the cell are shaped once at y 0 and moved down to `top` with translated. The
    // caption fills the width left of the 64-pixel cell and a gap.
    const QRect captionPlace(margin, 0, width - 2 * margin - infoCell - gap, infoHeight);
    const QRect cellPlace(width - margin - infoCell, 0, infoCell, infoHeight);
    // Without a true odds caption no line is added and trueOdds_ stays null, which trueOdds() then
    // returns.
    if (!layout.trueOddsCaption.isEmpty()) {
        addCaption(this, QString(), layout.trueOddsCaption, captionPlace.translated(0, top));
        trueOdds_ = addFigureCell(this, gameName(layout.trueOdds), cellPlace.translated(0, top));
        trueOdds_->setText(layout.trueOddsText);
        top += infoHeight + 2;
    }
    addCaption(this, QString(), "House Vigorish", captionPlace.translated(0, top));
    edge_ = addFigureCell(this, gameName(layout.edge), cellPlace.translated(0, top));
    edge_->setText(layout.edgeText);
    edge_->setToolTip("House advantage on this bet");
    top += infoHeight;

    // The bottom margin below the vigorish line is the spot controlsTop() reports, so controls
    // added later start there.
    resize(width, top + bottomMargin);
    // Paints each caption with its stored row colour.
    showNormalColours();
    keepClearOfBalloons(*this);
    hide();
}

TextLabel& RowPanel::cell(int column, int row) {
    // Both indices go through at(), so an out-of-range column or row throws.
    return *columns_.at(static_cast<std::size_t>(column)).at(static_cast<std::size_t>(row));
}

TextLabel* RowPanel::note(const char* name) {
    // Linear search by object name; the first match is returned.
    for (TextLabel* text : notes_)
        if (text->objectName() == gameName(name)) return text;
    return nullptr;
}

const QColor& RowPanel::rowColour(int row) const {
    return rowColours_.at(static_cast<std::size_t>(row));
}

void RowPanel::showColumn(int column, std::span<const Cell> cells) {
    // Stops at the shorter of the column and the given cells. Extra cells are ignored, and rows
    // without a cell keep their earlier text.
    std::vector<TextLabel*>& labels = columns_.at(static_cast<std::size_t>(column));
    for (std::size_t r = 0; r < labels.size() && r < cells.size(); ++r)
        labels[r]->setText(QString::fromStdString(cells[r].text()));
}

void RowPanel::showNormalColours() {
    for (std::size_t r = 0; r < captions_.size(); ++r) captions_[r]->setBackgroundColour(rowColours_[r]);
}

}  // namespace rollwell
