// SPDX-License-Identifier: GPL-3.0-or-later
// Typed and pasted text in the entry fields, under every picture mask in
// use. Whatever arrives, the field holds only text its mask accepts, and
// once left it shows a number in the mask's own form or marks itself as
// invalid; it never ends up with an infinity or a NaN.

#include "common/Mask.h"
#include "fuzz/FuzzSupport.h"
#include "widgets/NumericEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <vector>

using namespace pellatra;

namespace {

const auto& kPictures = masks::All;
constexpr std::size_t kPictureCount = std::size(masks::All);

// One window with one field per mask, kept across inputs as the program
// keeps its fields.
std::vector<NumericEdit*>& fields()
{
    static std::unique_ptr<QWidget> window;
    static std::vector<NumericEdit*> all;
    if (!window) {
        window = std::make_unique<QWidget>();
        for (const char* p : kPictures)
            all.push_back(new NumericEdit(QString::fromLatin1(p), window.get()));
        window->show();
    }
    return all;
}

// A field's mask takes no more positions than its picture has (17 at the
// most, a few more characters with the regional symbols); past this many
// keys, typing only repeats the refusals of a full field, and a long input
// would spend all its time there, each key press costing what Qt's key
// bindings cost.
constexpr qsizetype kMostKeys = 32;

void type(NumericEdit* field, const QString& text)
{
    for (qsizetype k = 0; k < std::min(text.size(), kMostKeys); ++k) {
        // A character beyond the basic plane arrives as one key press.
        const qsizetype n = text[k].isHighSurrogate() && k + 1 < text.size() ? 2 : 1;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(k, n));
        QApplication::sendEvent(field, &press);
        k += n - 1;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    fuzz::ensureApplication(true);
    const QLocale loc = fuzz::localeFor(data[0]);
    NumericEdit* field = fields()[(data[0] >> 1) % kPictureCount];
    const bool paste = data[1] & 1;
    const bool over = data[1] & 2; // type over the whole text, or at its end
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 2),
                                           static_cast<qsizetype>(size - 2));

    field->setFieldLocale(loc);
    field->setValue(0);
    field->setFocus();
    if (over)
        field->selectAll();
    else
        field->end(false);
    if (paste) {
        QGuiApplication::clipboard()->setText(text);
        field->paste();
    } else {
        type(field, text);
    }

    // Every keystroke and paste was judged by the mask.
    if (!maskAccepts(field->mask(), field->text(), loc))
        std::abort();

    field->normalize();
    if (!field->isInvalid()) {
        const double v = field->value();
        if (!std::isfinite(v))
            std::abort();
        if (field->text() != maskText(field->mask(), v, loc))
            std::abort();
    }
    return 0;
}
