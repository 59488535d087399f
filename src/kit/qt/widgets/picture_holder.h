#pragma once

#include <QPixmap>
#include <QWidget>

namespace rollwell {

// A picture on the table: chips, dice faces, the puck, markers and signs.
// It takes the size of each picture it is given and draws it with its
// transparency, so the table shows around a chip.
class PictureHolder : public QWidget {
    Q_OBJECT

public:
    PictureHolder(const QString& name, QWidget* parent);

    void setPicture(const QPixmap& picture);
    // A missing or unreadable file leaves the picture as it was and returns false.
    bool setPictureFromFile(const QString& path);
    void setPictureFrom(const PictureHolder& other) { setPicture(other.picture()); }
    const QPixmap& picture() const { return picture_; }
    int pictureWidth() const { return picture_.width(); }

    void bringToFront() { raise(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

}  // namespace rollwell
