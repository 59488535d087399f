#pragma once

#include <QAbstractButton>
#include <QColor>

namespace rollwell {

// The table's command button: a bevelled key that sinks when pressed. Besides
// its click it reports the pointer moving over it, which the Roll Dice and
// "Game Options" buttons use to drop the bet menu's hover highlight. Enter
// presses it as Space does, and a frame shows it has the focus.
class Button3D : public QAbstractButton {
    Q_OBJECT

public:
    Button3D(const QString& name, const QString& caption, QWidget* parent);

    void setFaceColour(const QColor& colour);
    const QColor& faceColour() const { return face_; }
    void setTextColour(const QColor& colour);
    const QColor& textColour() const { return textColour_; }

    QSize sizeHint() const override;
    // The font the caption is written in: the button's own, made smaller
    // while the wrapped caption would not fit inside the bevel.
    QFont captionFont() const;
    // Where the caption is written when the button is up.
    QRect captionFace() const { return rect().adjusted(3, 2, -3, -2); }
    static constexpr int captionFlags = Qt::AlignCenter | Qt::TextWordWrap;

signals:
    void pointerMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor face_{222, 196, 128};
    QColor textColour_{52, 24, 8};
    bool hovered_ = false;
};

}  // namespace rollwell
