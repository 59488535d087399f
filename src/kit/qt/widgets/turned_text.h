#pragma once

#include <QWidget>

namespace rollwell {

// A player's name tag beside the seat. The tags of the seats at the table's
// two ends (1 and 4) stand upright and read from bottom to top.
class TurnedText : public QWidget {
    Q_OBJECT

public:
    TurnedText(const QString& name, bool upright, QWidget* parent);

    // The tag takes the size of its text, turned with it.
    void setText(const QString& text);
    const QString& text() const { return text_; }
    bool isUpright() const { return upright_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    bool upright_;
};

// The name tag of a seat, named `name`.
TurnedText* addNameTag(const QString& name, int seat, QWidget* table);

}  // namespace rollwell
