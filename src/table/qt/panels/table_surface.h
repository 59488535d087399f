#pragma once

#include <QPixmap>
#include <QWidget>

namespace rollwell {

// The table the panels stand on: the room picture, or dark green until a
// room is drawn. It reports the pointer moving over its bare background.
class TableSurface : public QWidget {
    Q_OBJECT

public:
    static inline const QColor bareColour{0, 64, 0};

    explicit TableSurface(QWidget* parent);

    // A null picture brings the dark green back.
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

signals:
    void pointerOverBackground();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
};

}  // namespace rollwell
