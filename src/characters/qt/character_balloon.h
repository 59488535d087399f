#pragma once

#include <QWidget>

namespace rollwell {

// A word balloon (speech) or a thought balloon over a character's head.
class CharacterBalloon : public QWidget {
    Q_OBJECT

public:
    enum class Kind { words, thought };

    CharacterBalloon(Kind kind, QWidget* parent);

    // Sized for the whole `text`, its tail on `headTop` (parent coordinates),
    // showing the first `shownLength` characters.
    void present(const QString& text, QPoint headTop, int shownLength);
    // A word balloon fills in as the words are said.
    void setShownLength(int length);
    QString shownText() const { return text_.left(shownLength_); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QRect textRect() const;
    // Sizes and places the balloon for `text_` with its tail on `headTop_`.
    void place();

    Kind kind_;
    QString text_;
    int shownLength_ = 0;
    QPoint headTop_;
    int tailX_ = 0;
    bool tailBelow_ = true;
};

}  // namespace rollwell
