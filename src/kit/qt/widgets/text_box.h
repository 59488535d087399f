#pragma once

#include <QPlainTextEdit>

namespace rollwell {

// A read-only box of plain text lines: the results lists and the status lines.
// Its text reads back exactly as it was set; screen readers hear each new text.
class TextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    TextBox(const QString& name, QWidget* parent);

    void setText(const QString& text);
    QString text() const { return toPlainText(); }

    void setColours(const QColor& text, const QColor& background);
    QColor textColour() const;
    QColor backgroundColour() const;
};

}  // namespace rollwell
