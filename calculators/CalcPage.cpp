#include "calculators/CalcPage.h"

#include "common/EventGuard.h"
#include "widgets/NumericEdit.h"

#include <QMessageBox>

namespace pellatra {

CalcPage::CalcPage(CalcHost& host, const QString& pageId, QWidget* parent)
    : QWidget(parent), m_host(host), m_pageId(pageId)
{
    setObjectName(pageId);
    setWindowTitle(pageId);
}

void CalcPage::resetValues(bool) {}

void CalcPage::onEnter()
{
    if (QWidget* w = entryFocus())
        w->setFocus(Qt::OtherFocusReason);
}

NumericEdit* CalcPage::field(const QString& name) const
{
    return findChild<NumericEdit*>(name);
}

NumericEdit* CalcPage::makeField(const QString& name, const QString& picture,
                                 const QString& caption, bool result)
{
    auto* f = new NumericEdit(picture, name, this);
    f->setFieldLocale(host().locale());
    f->setAccessibleName(caption);
    f->setResult(result);
    return f;
}

void CalcPage::onExit(NumericEdit* f, std::function<void()> handler)
{
    QObject::connect(f, &NumericEdit::exited, this,
                     [f, handler = std::move(handler)] { guarded(f, handler); });
}

void CalcPage::inform(const QString& text)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Pellatra"), text, QMessageBox::Ok,
                    host().dialogParent());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace pellatra
