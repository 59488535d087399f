#pragma once

#include <QColor>
#include <QWidget>

namespace rollwell {

// A filled shape with a caption that acts as a button: the seat markers
// (yellow circles with the seat number) and the "History" and "Reset"
// buttons. Its look, raised or pressed, is the game's to set, not the mouse's.
// It takes Tab focus, shows it with a frame and answers Enter and Space as a
// click; screen readers read its caption.
class ShapeButton : public QWidget {
    Q_OBJECT

public:
    enum class Outline { roundedRectangle, circle };

    ShapeButton(const QString& name, Outline outline, QWidget* parent);

    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }
    void setFillColour(const QColor& colour);
    const QColor& fillColour() const { return fill_; }
    void setPressedLook(bool pressed);
    bool hasPressedLook() const { return pressedLook_; }

signals:
    void clicked();
    void pointerEntered();
    void pointerLeft();
    // The mouse button went up over the shape (before its click).
    void released();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    Outline outline_;
    QString caption_;
    QColor fill_{255, 192, 192};
    bool pressedLook_ = false;
    bool mouseDown_ = false;
};

}  // namespace rollwell
