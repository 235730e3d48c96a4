#pragma once

#include <QString>

class QWidget;

namespace pellatra {

// The program's message boxes, modal to `parent`, always plain text: an
// information box with an OK button, and a Yes/No question. The program's
// texts break their lines with LF CR; the box shows each such pair as one
// line break, and keeps the text as given in its "sourceText" property.
void informBox(QWidget* parent, const QString& text,
               const QString& title = QStringLiteral("Pellatra"));
bool confirmBox(QWidget* parent, const QString& text,
                const QString& title = QStringLiteral("Confirm"));

// The text with every LF CR, CR LF or lone CR made one LF.
QString displayLineBreaks(QString text);

} // namespace pellatra
