#pragma once

#include <QColor>
#include <QWidget>

namespace rollwell {

// Every panel of the table: a raised, bevelled plate with a brass inlay that
// carries its controls, so showing, hiding or moving it takes them along.
class Panel3D : public QWidget {
    Q_OBJECT

public:
    Panel3D(const QString& name, QWidget* parent);

    void setFaceColour(const QColor& colour);
    const QColor& faceColour() const { return face_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor face_{58, 34, 22};
};

}  // namespace rollwell
