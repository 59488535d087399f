#pragma once

#include <QColor>
#include <QWidget>

#include "kit/qt/widgets/bevel.h"

namespace rollwell {

// The table's label: menu rows, amounts, statistics, headings, the title.
// Its text is data the rules read back, so text() returns exactly what was
// last set, blanks and all, and is always drawn as plain text. A label that
// something listens to for clicks takes Tab focus, shows it with a frame and
// answers Enter and Space as a click; screen readers read its text.
class TextLabel : public QWidget {
    Q_OBJECT

public:
    TextLabel(const QString& name, QWidget* parent);

    void setText(const QString& text);
    const QString& text() const { return text_; }

    // An invalid background colour leaves the label see-through.
    void setBackgroundColour(const QColor& colour);
    const QColor& backgroundColour() const { return background_; }
    void setTextColour(const QColor& colour);
    const QColor& textColour() const { return textColour_; }

    void setAlignment(Qt::Alignment alignment);
    void setWordWrap(bool wrap);
    void setEdge(BevelLook look);
    // Resizes the label to hold its text on one line.
    void fitToText();

    QSize sizeHint() const override;
    // Someone listens to its clicks: it acts as a button.
    bool isClickable() const;
    // Lights the label as the pointer coming over it does, for a player
    // walking the rows with the keyboard.
    void point();

signals:
    void clicked();
    void pointerEntered();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void connectNotify(const QMetaMethod& signal) override;

private:
    QString text_;
    QColor background_;
    QColor textColour_{Qt::white};
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap_ = false;
    BevelLook edge_ = BevelLook::flat;
    bool pressed_ = false;
};

}  // namespace rollwell
