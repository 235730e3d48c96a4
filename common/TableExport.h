// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A table of shown texts turned into text a spreadsheet reads: comma-separated
// values after RFC 4180 for files, tab-separated values for the clipboard.

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace pellatra {

enum class TableFormat {
    // Numbers with "." as the decimal separator whatever the locale, fields
    // quoted where they need it, CR LF after every record: a file that reads
    // the same in any spreadsheet anywhere.
    Csv,
    // Numbers with the user's own decimal separator, one line per row: the
    // clipboard goes to a spreadsheet running under the same regional
    // settings, which would take "781.00" for a text (or a date) elsewhere.
    Tsv,
};

// A money, rate or count text as the program shows it (currency symbol,
// grouping, a negative in parentheses or with a sign, a percent sign) as a
// plain number: "-1234.50" or, with decimalPoint ',', "-1234,50". The digits
// shown are kept as they are. A text that is no number comes back trimmed.
QString plainNumber(const QString& shown, const QLocale& loc, QChar decimalPoint = u'.');

// One field of a comma-separated record, quoted when it holds a comma, a
// quote or a line break.
QString csvField(const QString& text);

// The rows as one text in the given format; every cell passes through
// plainNumber first. The first row is written like the others, so the
// caller's header row names the columns.
QString tableText(const QList<QStringList>& rows, TableFormat format, const QLocale& loc);

} // namespace pellatra
