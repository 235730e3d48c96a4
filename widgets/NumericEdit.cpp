#include "widgets/NumericEdit.h"

#include "common/TextForms.h"
#include "finance/FpCheck.h"
#include "finance/FpError.h"
#include "finance/WholeNumber.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QScopedValueRollback>
#include <QValidator>

namespace pellatra {

namespace {

const QColor kNormalBackground(Qt::white);
const QColor kResultBackground(Qt::yellow);
const QColor kInvalidBackground(Qt::red);
const QColor kTextColor(Qt::black);
const QColor kDisabledText(Qt::darkGray);

// Focus changes that do not leave the field: the user is still in it when
// the window comes back, the popup menu closes or the menu bar is done.
bool staysInField(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
           reason == Qt::MenuBarFocusReason;
}

} // namespace

// Judges every keystroke and paste by the text it would leave.
class NumericEdit::Validator : public QValidator {
public:
    explicit Validator(NumericEdit* edit) : QValidator(edit), m_edit(edit) {}

    State validate(QString& input, int& /*pos*/) const override
    {
        // A text the program writes may be wider than the picture (a large
        // result). It must not count as refused: QLineEdit stops refusing
        // keystrokes while its current text is.
        if (m_edit->m_writing)
            return Intermediate;
        if (!maskAccepts(m_edit->mask(), input, m_edit->fieldLocale()))
            return Invalid;
        double v = 0;
        return maskValue(m_edit->mask(), input, m_edit->fieldLocale(), &v) ? Acceptable
                                                                           : Intermediate;
    }

private:
    NumericEdit* m_edit;
};

NumericEdit::NumericEdit(const QString& picture, QWidget* parent)
    : QLineEdit(parent), m_mask(parseMask(picture)), m_locale(programLocale())
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    setValidator(new Validator(this));
    connect(this, &QLineEdit::inputRejected, this, [] { QApplication::beep(); });
    connect(this, &QLineEdit::textChanged, this, [this] { updateValidity(hasFocus()); });
    showText(maskText(m_mask, 0.0, m_locale));
    applyColors();
}

NumericEdit::NumericEdit(const QString& picture, const QString& objectName, QWidget* parent)
    : NumericEdit(picture, parent)
{
    setObjectName(objectName);
}

double NumericEdit::value() const
{
    double v = 0;
    return maskValue(m_mask, text(), m_locale, &v) ? v : 0.0;
}

void NumericEdit::setValue(double v)
{
    // The sticky exception flags may be stale here (the toolkit does its own
    // arithmetic between two of ours); the value itself tells whether the
    // page's arithmetic failed.
    checkedFinite(v);
    const double r = maskRound(m_mask, v);
    if (m_mask.wholeNumber && (r < kWholeFieldMin || r > kWholeFieldMax)) {
        throw ConversionError(QStringLiteral("'%1' is not a valid 16-bit whole number")
                                  .arg(numberText(r, m_locale))
                                  .toStdString());
    }
    showText(maskText(m_mask, r, m_locale));
}

int NumericEdit::intValue() const
{
    return wholeFromFloat(value());
}

void NumericEdit::setResult(bool result)
{
    m_result = result;
    setReadOnly(result);
    setFocusPolicy(result ? Qt::ClickFocus : Qt::StrongFocus);
    applyColors();
}

void NumericEdit::setColors(const QColor& background, const QColor& text)
{
    m_background = background;
    m_text = text;
    applyColors();
}

void NumericEdit::setFieldLocale(const QLocale& loc)
{
    double v = 0;
    const bool isNumber = maskValue(m_mask, text(), m_locale, &v);
    m_locale = effectiveLocale(loc);
    if (isNumber)
        showText(maskText(m_mask, v, m_locale));
    else
        updateValidity(false);
}

void NumericEdit::normalize()
{
    const QString shown = text();
    double v = 0;
    if (shown.trimmed().isEmpty()) {
        showText(maskText(m_mask, 0.0, m_locale));
    } else if (maskValue(m_mask, shown, m_locale, &v)) {
        const QString normal = maskText(m_mask, v, m_locale);
        if (normal != shown)
            showText(normal);
    }
    updateValidity(false);
}

void NumericEdit::showText(const QString& text)
{
    const QScopedValueRollback<bool> writing(m_writing, true);
    setText(text);
}

void NumericEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    // Coming back to the window or out of a popup menu is no new entry,
    // unless the field had not been entered yet (the window's first focus).
    const bool entry = !staysInField(e->reason()) || !m_inside;
    m_inside = true;
    if (!entry)
        return;
    // A click would put the caret where it lands; the press that follows
    // selects the whole text instead.
    if (e->reason() == Qt::MouseFocusReason)
        m_selectOnMouseRelease = true;
    else
        selectAll();
}

void NumericEdit::focusOutEvent(QFocusEvent* e)
{
    m_selectOnMouseRelease = false;
    QLineEdit::focusOutEvent(e);
    if (staysInField(e->reason()))
        return;
    m_inside = false;
    normalize();
    // Qt has already made the new widget the focus widget. Focus that goes
    // to another window (a message box) is no exit: a recalculation that
    // shows a message must not start itself again.
    QWidget* next = QApplication::focusWidget();
    if (next && next != this && next->window() == window())
        emit exited();
}

void NumericEdit::mousePressEvent(QMouseEvent* e)
{
    QLineEdit::mousePressEvent(e);
    if (m_selectOnMouseRelease)
        selectAll();
}

void NumericEdit::mouseMoveEvent(QMouseEvent* e)
{
    // The entering click keeps the whole text selected even if the mouse
    // slips while the button is down.
    if (m_selectOnMouseRelease)
        return;
    QLineEdit::mouseMoveEvent(e);
}

void NumericEdit::mouseReleaseEvent(QMouseEvent* e)
{
    QLineEdit::mouseReleaseEvent(e);
    m_selectOnMouseRelease = false;
}

void NumericEdit::changeEvent(QEvent* e)
{
    QLineEdit::changeEvent(e);
    if (e->type() == QEvent::EnabledChange || e->type() == QEvent::ReadOnlyChange)
        applyColors();
}

void NumericEdit::updateValidity(bool editing)
{
    double v = 0;
    const bool isNumber = maskValue(m_mask, text(), m_locale, &v);
    // While the user types, a half-finished text ("-") is not flagged yet;
    // a text that becomes a number again clears the flag at once.
    const bool invalid = editing ? (m_invalid && !isNumber) : !isNumber;
    if (invalid == m_invalid)
        return;
    m_invalid = invalid;
    applyColors();
}

void NumericEdit::applyColors()
{
    // A failed validation must show even on a field with colours of its own.
    QColor background = m_result ? kResultBackground : kNormalBackground;
    if (m_background.isValid())
        background = m_background;
    if (m_invalid)
        background = kInvalidBackground;
    const QColor text = (m_text.isValid() && !m_invalid) ? m_text : kTextColor;

    // Only Base and Text are set, so the selection keeps the system's
    // highlight colours.
    QPalette pal = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::Base, background);
        pal.setColor(group, QPalette::Text, text);
    }
    pal.setColor(QPalette::Disabled, QPalette::Base, background);
    pal.setColor(QPalette::Disabled, QPalette::Text, kDisabledText);
    setPalette(pal);
}

} // namespace pellatra
