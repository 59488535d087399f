#pragma once

#include <QString>
#include <QWidget>

namespace rollwell {

// The words printed on the felt that tell which rules the table plays. It
// lies on the room picture, under the chips and the dice, and takes no clicks.
class FeltSign : public QWidget {
    Q_OBJECT

public:
    explicit FeltSign(QWidget* parent);

    void setText(const QString& text);
    const QString& text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

}  // namespace rollwell
