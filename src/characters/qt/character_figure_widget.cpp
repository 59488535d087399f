#include "characters/qt/character_figure_widget.h"

#include <QApplication>
#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>

#include "characters/qt/character_figure.h"

namespace rollwell {

CharacterFigureWidget::CharacterFigureWidget(const CharacterAppearance& appearance, QWidget* parent)
    : QWidget(parent), appearance_(appearance) {
    setFixedSize(figureBox(appearance).toSize());
    render();
}

void CharacterFigureWidget::setPose(const CharacterPose& pose) {
    pose_ = pose;
    render();
    update();
}

QPoint CharacterFigureWidget::headTop() const {
    return pos() + figureHeadTop(appearance_, pose_, QRectF(rect())).toPoint();
}

void CharacterFigureWidget::render() {
    // Drawn in device pixels, so the figure stays sharp on a scaled table.
    const qreal ratio = devicePixelRatioF();
    picture_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(Qt::transparent);
    QPainter painter(&picture_);
    paintFigure(painter, appearance_, pose_, QRectF(rect()));
    painter.end();
    // Only the drawn pixels take the mouse; the table around the figure stays clickable.
    QImage shape = picture_.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    shape.setDevicePixelRatio(1);  // the mask is in the widget's own pixels
    QRegion drawn(QBitmap::fromImage(shape.createAlphaMask(Qt::ThresholdAlphaDither)));
    if (drawn.isEmpty()) drawn = QRegion(0, 0, 1, 1);  // an empty mask would mean no mask at all
    setMask(drawn.united(drawn.translated(1, 0)).united(drawn.translated(-1, 0)).united(drawn.translated(0, 1)).united(
        drawn.translated(0, -1)));
}

void CharacterFigureWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

void CharacterFigureWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = true;
    pressedAt_ = event->position().toPoint();
}

void CharacterFigureWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_ || dragging_ || !(event->buttons() & Qt::LeftButton)) return;
    if ((event->position().toPoint() - pressedAt_).manhattanLength() < QApplication::startDragDistance()) return;
    dragging_ = true;
    // Hidden, the figure gets no release of its own: the drop is watched for everywhere.
    qApp->installEventFilter(this);
    emit dragStarted();
}

void CharacterFigureWidget::mouseReleaseEvent(QMouseEvent*) { pressed_ = false; }

bool CharacterFigureWidget::eventFilter(QObject* watched, QEvent* event) {
    if (dragging_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        dragging_ = false;
        pressed_ = false;
        qApp->removeEventFilter(this);
        emit dropped();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace rollwell
