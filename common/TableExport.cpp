// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TableExport.h"

namespace pellatra {

namespace {

bool isBlank(QChar c)
{
    return c.isSpace() || c == QChar(0x00A0) || c == QChar(0x202F);
}

} // namespace

QString plainNumber(const QString& shown, const QLocale& loc, QChar decimalPoint)
{
    const QString trimmed = shown.trimmed();
    QString s = trimmed;
    bool negative = false;
    if (s.startsWith(u'(') && s.endsWith(u')')) {
        negative = true;
        s = s.mid(1, s.size() - 2);
    }
    const QString symbol = loc.currencySymbol(QLocale::CurrencySymbol);
    if (!symbol.isEmpty())
        s.remove(symbol);
    s.remove(u'%');

    // What is left may only be a sign, digits, grouping and one decimal
    // separator; anything else (a caption such as " Loan / Rate") stays text.
    const QString group = loc.groupSeparator();
    const QString point = loc.decimalPoint();
    const QString minus = loc.negativeSign();
    QString digits;
    bool sawPoint = false;
    bool sawDigit = false;
    for (qsizetype k = 0; k < s.size();) {
        const QChar c = s.at(k);
        if (c.isDigit()) {
            digits += QChar(u'0' + c.digitValue());
            sawDigit = true;
            ++k;
        } else if (!point.isEmpty() && s.mid(k, point.size()) == point && !sawPoint) {
            digits += u'.';
            sawPoint = true;
            k += point.size();
        } else if (!group.isEmpty() && s.mid(k, group.size()) == group && !sawPoint) {
            k += group.size();
        } else if (c == u'-' || (!minus.isEmpty() && s.mid(k, minus.size()) == minus)) {
            if (negative || sawDigit)
                return trimmed;
            negative = true;
            k += c == u'-' ? 1 : minus.size();
        } else if (isBlank(c)) {
            ++k;
        } else {
            return trimmed;
        }
    }
    if (!sawDigit)
        return trimmed;
    // A value that rounds to zero is shown without a sign.
    bool allZero = true;
    for (const QChar c : digits)
        if (c != u'0' && c != u'.')
            allZero = false;
    if (negative && !allZero)
        digits.prepend(u'-');
    if (decimalPoint != u'.')
        digits.replace(u'.', decimalPoint);
    return digits;
}

QString csvField(const QString& text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString tableText(const QList<QStringList>& rows, TableFormat format, const QLocale& loc)
{
    const bool csv = format == TableFormat::Csv;
    const QChar point = csv ? QChar(u'.') : loc.decimalPoint().at(0);
    QString out;
    for (const QStringList& row : rows) {
        QStringList fields;
        fields.reserve(row.size());
        for (const QString& cell : row) {
            QString v = plainNumber(cell, loc, point);
            // A spreadsheet reads a heading such as "B − A" only with the
            // minus it can type.
            if (csv)
                v = csvField(v.replace(QChar(0x2212), u'-'));
            else
                v.replace(u'\t', u' ').replace(u'\n', u' ').remove(u'\r');
            fields << v;
        }
        out += fields.join(csv ? u',' : u'\t');
        out += csv ? QStringLiteral("\r\n") : QStringLiteral("\n");
    }
    return out;
}

} // namespace pellatra
