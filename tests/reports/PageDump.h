// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Prepared report pages as plain text, one line per item, and the golden
// files those texts are kept in. A text per item shows what single-label
// checks cannot: an item that moved, changed band or alignment, or two lines
// that swapped places. The comparison prints a unified-style diff so that a
// failure says which items changed, not just that something did.
//
// PELLATRA_REGENERATE_GOLDEN=1 in the environment writes the files instead
// of comparing them.

#include "reports/Preview.h"
#include "reports/ReportEngine.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <vector>

#ifndef PELLATRA_TEST_DATA_DIR
#error "the golden files are found through PELLATRA_TEST_DATA_DIR"
#endif

namespace pellatra::test {

// Turns a text that changes from run to run into a fixed one.
using TextMask = std::function<QString(const QString&)>;

inline QString escapedText(QString t)
{
    t.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    t.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    t.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    t.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    // A blank at the end would be invisible, and lost to any editor that
    // trims lines.
    if (t.endsWith(QLatin1Char(' ')))
        t = t.chopped(1) + QLatin1String("\\s");
    return t;
}

inline QString pointText(double x, double y)
{
    return QStringLiteral("%1,%2").arg(qRound(x)).arg(qRound(y));
}

inline QString sizeText(const QSizeF& s)
{
    return QStringLiteral("%1x%2").arg(qRound(s.width())).arg(qRound(s.height()));
}

// The item's kind, and what it is drawn with where that is not the default.
inline QString itemKindText(const report::PreparedItem& i)
{
    using Kind = report::Element::Kind;
    QString kind;
    if (i.kind == Kind::Box && i.name == QLatin1String("#band"))
        return QStringLiteral("band");
    switch (i.kind) {
    case Kind::Label: {
        static const char* const aligns[] = {"left", "center", "right"};
        kind = QStringLiteral("label %1 %2pt")
                   .arg(QLatin1String(aligns[static_cast<int>(i.align)]))
                   .arg(i.font.pointSize);
        if (i.font.bold)
            kind += QStringLiteral(" bold");
        if (i.font.family != QLatin1String("Arial"))
            kind += QLatin1Char(' ') + i.font.family;
        break;
    }
    case Kind::Line:
        kind = QStringLiteral("line");
        break;
    case Kind::Box:
        kind = QStringLiteral("box");
        break;
    }
    if (i.pen != QColor(Qt::black))
        kind += QLatin1Char(' ') + i.pen.name(QColor::HexArgb);
    return kind;
}

// Where the item is: a label by the point its alignment keeps fixed (a
// right-aligned label's right edge), a line by its two ends, a box or a band
// by its corner and size. Whole design pixels.
inline QString itemPlaceText(const report::PreparedItem& i)
{
    using Kind = report::Element::Kind;
    const QRectF& r = i.rect;
    switch (i.kind) {
    case Kind::Label: {
        double x = r.left();
        if (i.align == report::Align::Center)
            x = r.center().x();
        else if (i.align == report::Align::Right)
            x = r.right();
        return pointText(x, r.top());
    }
    case Kind::Line:
        return pointText(r.left(), r.top()) + QStringLiteral(" to ") +
               pointText(r.right(), r.bottom());
    case Kind::Box:
        break;
    }
    return pointText(r.left(), r.top()) + QLatin1Char(' ') + sizeText(r.size());
}

// One line per item: page, band, kind, place and, for a label, its text.
inline QStringList pageLines(const QList<report::PreparedPage>& pages, const TextMask& mask = {})
{
    QStringList out;
    for (int p = 0; p < pages.size(); ++p) {
        for (const report::PreparedItem& i : pages[p].items) {
            QString line = QStringLiteral("page %1 | band %2 | %3 | %4")
                               .arg(p + 1)
                               .arg(i.band, itemKindText(i), itemPlaceText(i));
            if (i.kind == report::Element::Kind::Label) {
                const QString text = escapedText(mask ? mask(i.text) : i.text);
                line += text.isEmpty() ? QStringLiteral(" |") : QStringLiteral(" | ") + text;
            }
            out << line;
        }
    }
    return out;
}

// A preview job: what names it, its paper, then its pages' items.
inline QStringList jobLines(const PreviewJob& job, const TextMask& mask = {})
{
    QStringList out;
    const auto named = [](const char* what, const QString& text) {
        return text.isEmpty() ? QLatin1String(what)
                              : QLatin1String(what) + QLatin1Char(' ') + escapedText(text);
    };
    out << named("report", job.caption) << named("job title", job.jobTitle)
        << QStringLiteral("paper %1, margins %2 and %3")
               .arg(sizeText(job.setup.size))
               .arg(job.setup.topMargin)
               .arg(job.setup.bottomMargin)
        << QStringLiteral("pages %1").arg(job.pages.size());
    out << pageLines(job.pages, mask);
    return out;
}

// A unified-style diff of two texts' lines: hunks of `context` unchanged
// lines around the changes, "-" for expected lines, "+" for actual ones.
// Empty when the lines are equal. At most `maxLines` lines are shown.
inline QString lineDiff(const QStringList& expected, const QStringList& actual, int context = 3,
                        int maxLines = 200)
{
    struct Op {
        char tag; // ' ', '-' or '+'
        int a;    // position in expected before the op
        int b;    // position in actual before the op
    };
    const int n = static_cast<int>(expected.size());
    const int m = static_cast<int>(actual.size());
    int head = 0;
    while (head < n && head < m && expected[head] == actual[head])
        ++head;
    int tail = 0;
    while (tail < n - head && tail < m - head && expected[n - 1 - tail] == actual[m - 1 - tail])
        ++tail;
    if (head == n && head == m)
        return {};

    std::vector<Op> ops;
    for (int k = 0; k < head; ++k)
        ops.push_back({' ', k, k});
    const int rows = n - head - tail;
    const int cols = m - head - tail;
    // A longest common subsequence of the changed middle; a middle too large
    // for the table is shown as removed, then added, which is still a diff.
    if (static_cast<long long>(rows + 1) * (cols + 1) <= 4'000'000) {
        std::vector<int> len(static_cast<size_t>(rows + 1) * (cols + 1), 0);
        const auto at = [&](int i, int j) -> int& { return len[size_t(i) * (cols + 1) + j]; };
        for (int i = rows - 1; i >= 0; --i)
            for (int j = cols - 1; j >= 0; --j)
                at(i, j) = expected[head + i] == actual[head + j]
                               ? at(i + 1, j + 1) + 1
                               : std::max(at(i + 1, j), at(i, j + 1));
        int i = 0;
        int j = 0;
        while (i < rows || j < cols) {
            if (i < rows && j < cols && expected[head + i] == actual[head + j]) {
                ops.push_back({' ', head + i, head + j});
                ++i;
                ++j;
            } else if (j < cols && (i == rows || at(i, j + 1) > at(i + 1, j))) {
                ops.push_back({'+', head + i, head + j});
                ++j;
            } else {
                ops.push_back({'-', head + i, head + j});
                ++i;
            }
        }
    } else {
        for (int i = 0; i < rows; ++i)
            ops.push_back({'-', head + i, head});
        for (int j = 0; j < cols; ++j)
            ops.push_back({'+', n - tail, head + j});
    }
    for (int k = 0; k < tail; ++k)
        ops.push_back({' ', n - tail + k, m - tail + k});

    QStringList out;
    int shown = 0;
    const int count = static_cast<int>(ops.size());
    int k = 0;
    while (k < count) {
        while (k < count && ops[size_t(k)].tag == ' ')
            ++k;
        if (k == count)
            break;
        // A hunk: from `context` lines before this change to `context` lines
        // after the last change that is no more than 2 * context lines on.
        const int first = std::max(0, k - context);
        int last = k;
        for (int e = k; e < count && e <= last + 2 * context; ++e)
            if (ops[size_t(e)].tag != ' ')
                last = e;
        const int end = std::min(count, last + context + 1);
        int oldCount = 0;
        int newCount = 0;
        for (int e = first; e < end; ++e) {
            oldCount += ops[size_t(e)].tag != '+' ? 1 : 0;
            newCount += ops[size_t(e)].tag != '-' ? 1 : 0;
        }
        out << QStringLiteral("@@ -%1,%2 +%3,%4 @@")
                   .arg(ops[size_t(first)].a + 1)
                   .arg(oldCount)
                   .arg(ops[size_t(first)].b + 1)
                   .arg(newCount);
        for (int e = first; e < end; ++e) {
            if (shown == maxLines) {
                out << QStringLiteral("… more differences not shown");
                return out.join(QLatin1Char('\n'));
            }
            const Op& op = ops[size_t(e)];
            const QString& text = op.tag == '+' ? actual[op.b] : expected[op.a];
            out << QLatin1Char(op.tag) + text;
            ++shown;
        }
        k = end;
    }
    return out.join(QLatin1Char('\n'));
}

inline bool regeneratingGolden()
{
    return qEnvironmentVariable("PELLATRA_REGENERATE_GOLDEN") == QLatin1String("1");
}

inline QString goldenPath(const QString& name)
{
    return QStringLiteral(PELLATRA_TEST_DATA_DIR "/golden/") + name;
}

// A file's lines for the diff: split at LF, a CR shown as "\r" so that
// changed line ends are seen.
inline QStringList diffLines(const QByteArray& bytes)
{
    QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    for (QString& l : lines)
        l.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return lines;
}

// Compares `actual` with the golden file `name`, byte for byte; or, when
// regenerating, writes it. Empty on success, else what differs.
inline QString checkGolden(const QString& name, const QByteArray& actual)
{
    const QString path = goldenPath(name);
    QFile file(path);
    if (regeneratingGolden()) {
        if (file.open(QIODevice::ReadOnly) && file.readAll() == actual)
            return {};
        file.close();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(actual) != actual.size() || !out.commit())
            return QStringLiteral("cannot write %1").arg(path);
        qInfo("wrote %s", qPrintable(path));
        return {};
    }
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("no golden file %1; PELLATRA_REGENERATE_GOLDEN=1 writes it")
            .arg(path);
    const QByteArray expected = file.readAll();
    if (expected == actual)
        return {};
    return QStringLiteral("%1 differs (- golden, + this run):\n--- %1\n+++ this run\n%2")
        .arg(path, lineDiff(diffLines(expected), diffLines(actual)));
}

// A dump's lines as a golden file's bytes: LF after every line.
inline QByteArray goldenText(const QStringList& lines)
{
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

} // namespace pellatra::test
