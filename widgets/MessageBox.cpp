#include "widgets/MessageBox.h"

#include <QMessageBox>

namespace pellatra {

QString displayLineBreaks(QString text)
{
    text.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

namespace {
int run(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, displayLineBreaks(text), buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setProperty("sourceText", text);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return box.exec();
}
} // namespace

void informBox(QWidget* parent, const QString& text, const QString& title)
{
    run(parent, QMessageBox::Information, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool confirmBox(QWidget* parent, const QString& text, const QString& title)
{
    return run(parent, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
               QMessageBox::Yes) == QMessageBox::Yes;
}

} // namespace pellatra
