// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A network in this process for the update component: every request gets an
// answer that the test or fuzz target decides from the address, delivered on
// the next turn of the event loop as a real reply would be. Nothing is ever
// sent anywhere, whatever the address says. Header-only, so the fuzz targets
// can use it without the test library.

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <functional>

namespace pellatra::test {

struct FakeAnswer {
    int status = 200;
    QByteArray reason = "OK";
    QByteArray body;
    // Anything but NoError fails the transfer with `errorText`.
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString errorText;
};

class FakeReply : public QNetworkReply {
public:
    FakeReply(const QNetworkRequest& request, const FakeAnswer& answer, QObject* parent)
        : QNetworkReply(parent), m_answer(answer)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(QNetworkAccessManager::GetOperation);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        QTimer::singleShot(0, this, [this] { deliver(); });
    }

    void abort() override
    {
        if (isFinished())
            return;
        finish(QNetworkReply::OperationCanceledError, QStringLiteral("Operation canceled"));
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        return m_delivered ? m_answer.body.size() - m_read + QIODevice::bytesAvailable() : 0;
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (!m_delivered)
            return 0;
        const qint64 n = std::min<qint64>(maxSize, m_answer.body.size() - m_read);
        if (n <= 0)
            return isFinished() ? -1 : 0;
        std::copy_n(m_answer.body.constData() + m_read, n, data);
        m_read += n;
        return n;
    }

private:
    void deliver()
    {
        if (isFinished())
            return;
        if (m_answer.error != QNetworkReply::NoError) {
            finish(m_answer.error, m_answer.errorText);
            return;
        }
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, m_answer.status);
        setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, m_answer.reason);
        setHeader(QNetworkRequest::ContentLengthHeader, m_answer.body.size());
        m_delivered = true;
        emit metaDataChanged();
        if (!m_answer.body.isEmpty()) {
            emit downloadProgress(m_answer.body.size(), m_answer.body.size());
            emit readyRead();
        }
        // A reader may have aborted in readyRead.
        if (!isFinished()) {
            setFinished(true);
            emit finished();
        }
    }
    void finish(QNetworkReply::NetworkError error, const QString& text)
    {
        setError(error, text);
        setFinished(true);
        emit errorOccurred(error);
        emit finished();
    }

    FakeAnswer m_answer;
    qint64 m_read = 0;
    bool m_delivered = false;
};

class FakeNetwork : public QNetworkAccessManager {
public:
    std::function<FakeAnswer(const QUrl&)> answer = [](const QUrl&) {
        FakeAnswer a;
        a.status = 404;
        a.reason = "Not Found";
        return a;
    };
    QList<QUrl> requested;

protected:
    QNetworkReply* createRequest(Operation, const QNetworkRequest& request, QIODevice*) override
    {
        requested << request.url();
        return new FakeReply(request, answer(request.url()), this);
    }
};

} // namespace pellatra::test
