#pragma once

#include <QImage>
#include <QWidget>

#include "characters/character_definition.h"

namespace rollwell {

// The figure on the table: paints the character in its current pose, lets
// clicks through wherever it is not drawn, and reports drags.
class CharacterFigureWidget : public QWidget {
    Q_OBJECT

public:
    CharacterFigureWidget(const CharacterAppearance& appearance, QWidget* parent);

    void setPose(const CharacterPose& pose);
    const CharacterPose& pose() const { return pose_; }
    // The top of the head in the parent's coordinates.
    QPoint headTop() const;

signals:
    void dragStarted();
    void dropped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void render();

    CharacterAppearance appearance_;
    CharacterPose pose_;
    QImage picture_;
    QPoint pressedAt_;
    bool pressed_ = false;
    bool dragging_ = false;
};

}  // namespace rollwell
