// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reads the texts back out of a PDF file that this program wrote: the pages'
// content streams, their fonts' ToUnicode maps and the glyph strings drawn
// between BT and ET. Enough for Qt's own PDF output, which is all the report
// tests need to look at; it is not a general PDF reader.

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtEndian>

namespace pellatra::test {

struct PdfObject {
    QByteArray dict;
    QByteArray stream; // decoded
    bool hasStream = false;
};

inline QByteArray inflate(const QByteArray& data)
{
    QByteArray withSize(4, '\0');
    qToBigEndian<quint32>(quint32(data.size() * 8 + 1024), withSize.data());
    withSize += data;
    return qUncompress(withSize);
}

inline QHash<int, PdfObject> readPdfObjects(const QByteArray& pdf)
{
    QHash<int, PdfObject> objects;
    static const QRegularExpression start(QStringLiteral("(\\d+) 0 obj"));
    qsizetype pos = 0;
    const QString latin = QString::fromLatin1(pdf);
    auto it = start.globalMatch(latin);
    while (it.hasNext()) {
        const auto m = it.next();
        const qsizetype begin = m.capturedEnd();
        if (begin < pos)
            continue;
        const qsizetype end = pdf.indexOf("endobj", begin);
        if (end < 0)
            break;
        PdfObject o;
        const QByteArray body = pdf.mid(begin, end - begin);
        const qsizetype s = body.indexOf("stream");
        if (s >= 0 && body.indexOf("endstream") > s) {
            o.dict = body.left(s);
            qsizetype dataStart = s + 6;
            if (body.mid(dataStart, 2) == "\r\n")
                dataStart += 2;
            else if (body.at(dataStart) == '\n')
                dataStart += 1;
            QByteArray data = body.mid(dataStart, body.lastIndexOf("endstream") - dataStart);
            if (o.dict.contains("/FlateDecode"))
                data = inflate(data);
            o.stream = data;
            o.hasStream = true;
        } else {
            o.dict = body;
        }
        objects.insert(m.captured(1).toInt(), o);
        pos = end;
    }
    return objects;
}

inline QHash<int, QChar> readCMap(const QByteArray& cmap)
{
    QHash<int, QChar> map;
    static const QRegularExpression hex(QStringLiteral("<([0-9A-Fa-f]+)>"));
    const QString text = QString::fromLatin1(cmap);
    qsizetype at = 0;
    while ((at = text.indexOf(QStringLiteral("beginbfrange"), at)) >= 0) {
        const qsizetype end = text.indexOf(QStringLiteral("endbfrange"), at);
        const QStringList lines = text.mid(at, end - at).split(QLatin1Char('\n'));
        for (const QString& line : lines) {
            QList<int> values;
            auto it = hex.globalMatch(line);
            while (it.hasNext())
                values << it.next().captured(1).toInt(nullptr, 16);
            if (values.size() < 3)
                continue;
            const int lo = values[0];
            if (line.contains(QLatin1Char('['))) {
                for (int i = 2; i < values.size(); ++i)
                    map.insert(lo + i - 2, QChar(values[i]));
            } else {
                for (int g = lo; g <= values[1]; ++g)
                    map.insert(g, QChar(values[2] + g - lo));
            }
        }
        at = end;
    }
    at = 0;
    while ((at = text.indexOf(QStringLiteral("beginbfchar"), at)) >= 0) {
        const qsizetype end = text.indexOf(QStringLiteral("endbfchar"), at);
        for (const QString& line : text.mid(at, end - at).split(QLatin1Char('\n'))) {
            QList<int> values;
            auto it = hex.globalMatch(line);
            while (it.hasNext())
                values << it.next().captured(1).toInt(nullptr, 16);
            if (values.size() == 2)
                map.insert(values[0], QChar(values[1]));
        }
        at = end;
    }
    return map;
}

// The texts drawn on each page, one string per text object, in drawing order.
inline QList<QStringList> pdfPageTexts(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QHash<int, PdfObject> objects = readPdfObjects(f.readAll());

    QHash<int, QHash<int, QChar>> fonts;
    static const QRegularExpression toUnicode(QStringLiteral("/ToUnicode (\\d+) 0 R"));
    for (auto it = objects.begin(); it != objects.end(); ++it) {
        const auto m = toUnicode.match(QString::fromLatin1(it->dict));
        if (m.hasMatch() && objects.contains(m.captured(1).toInt()))
            fonts.insert(it.key(), readCMap(objects.value(m.captured(1).toInt()).stream));
    }

    // Pages in the order of the page tree's kids.
    QList<int> contents;
    static const QRegularExpression kids(QStringLiteral("/Kids\\s*\\[([^\\]]*)\\]"));
    static const QRegularExpression ref(QStringLiteral("(\\d+) 0 R"));
    static const QRegularExpression contentRef(QStringLiteral("/Contents (\\d+) 0 R"));
    for (const PdfObject& o : objects) {
        const auto k = kids.match(QString::fromLatin1(o.dict));
        if (!k.hasMatch() || !o.dict.contains("/Type /Pages"))
            continue;
        auto it = ref.globalMatch(k.captured(1));
        while (it.hasNext()) {
            const int page = it.next().captured(1).toInt();
            const auto c = contentRef.match(QString::fromLatin1(objects.value(page).dict));
            if (c.hasMatch())
                contents << c.captured(1).toInt();
        }
    }

    QList<QStringList> pages;
    static const QRegularExpression token(
        QStringLiteral("/F(\\d+) [0-9.]+ Tf|<([0-9A-Fa-f]+)> Tj|\\bET\\b"));
    for (int c : contents) {
        QStringList texts;
        QString current;
        int font = -1;
        auto it = token.globalMatch(QString::fromLatin1(objects.value(c).stream));
        while (it.hasNext()) {
            const auto m = it.next();
            if (!m.captured(1).isEmpty()) {
                font = m.captured(1).toInt();
            } else if (!m.captured(2).isEmpty()) {
                const QString hexText = m.captured(2);
                for (int i = 0; i + 4 <= hexText.size(); i += 4) {
                    const QChar ch =
                        fonts.value(font).value(hexText.mid(i, 4).toInt(nullptr, 16), QChar('?'));
                    // Qt maps the space glyph to a tab in its Unicode table.
                    current += ch == QLatin1Char('\t') ? QChar(' ') : ch;
                }
            } else if (!current.isEmpty()) {
                texts << current;
                current.clear();
            }
        }
        pages << texts;
    }
    return pages;
}

} // namespace pellatra::test
