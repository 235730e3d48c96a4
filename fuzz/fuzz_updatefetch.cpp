// SPDX-License-Identifier: GPL-3.0-or-later
// The update check's fetching and its "redirect" items against a network in
// this process: the input is the run of replies the server gives, one per
// request, separated by the byte 0x1e. Each reply's first byte picks its
// kind (a page, an HTTP error, a refused connection); the first one also
// picks whether the check starts at an https or an http address. Whatever
// the replies, the check asks at most six pages, only web addresses on this
// machine, never steps down from https to http, and either reads a page
// that names no further page or fails with a cause.

#include "fuzz/FuzzSupport.h"
#include "shell/update/UpdateInfo.h"
#include "tests/support/FakeNetwork.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QList>

#include <cstdlib>

using namespace pellatra;

namespace {

test::FakeAnswer answerFor(const QByteArray& chunk)
{
    const unsigned kind = chunk.isEmpty() ? 0 : static_cast<unsigned char>(chunk[0]) % 8;
    test::FakeAnswer a;
    a.body = chunk.mid(1);
    switch (kind) {
    case 4:
        a.status = 404;
        a.reason = "Not Found";
        break;
    case 5:
        a.status = 204;
        a.reason = "No Content";
        break;
    case 6:
        a.error = QNetworkReply::ConnectionRefusedError;
        a.errorText = QStringLiteral("Connection refused");
        break;
    case 7:
        a.status = 500;
        a.reason.clear(); // HTTP/2 gives no reason phrase
        break;
    default:
        break;
    }
    return a;
}

bool onThisMachine(const QUrl& url)
{
    return url.host() == QLatin1String("localhost") || QHostAddress(url.host()).isLoopback();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ensureApplication(true);
    const QList<QByteArray> replies =
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).split('\x1e');
    const bool secure = !replies.first().isEmpty() && (replies.first()[0] & 8);
    const QUrl start(secure ? QStringLiteral("https://localhost/update.htm")
                            : QStringLiteral("http://127.0.0.1/update.htm"));

    UpdateInfo::Check check;
    QList<QUrl> requested;
    bool hasInfo = false;
    QUrl pageUrl;
    UpdateDetails details;
    // One network for the process, as the program keeps one: making a
    // manager cost more than most checks.
    static test::FakeNetwork net;
    net.requested.clear();
    net.answer = [&replies](const QUrl&) {
        const qsizetype n = net.requested.size() - 1;
        return n < replies.size() ? answerFor(replies[n]) : test::FakeAnswer{};
    };
    {
        UpdateInfo info;
        info.setNetworkAccessManager(&net);
        check = info.readInfo(nullptr, start);
        requested = net.requested;
        hasInfo = info.hasInfo();
        pageUrl = info.pageUrl();
        details = info.details();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Every reply of this input is gone with it, so none carries over.
    if (!net.findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly).isEmpty())
        std::abort();

    if (requested.size() > UpdateInfo::kMaxRedirects + 1)
        std::abort();
    for (qsizetype i = 0; i < requested.size(); ++i) {
        const QUrl& u = requested[i];
        if (u.scheme() != QLatin1String("http") && u.scheme() != QLatin1String("https"))
            std::abort();
        if (!onThisMachine(u))
            std::abort(); // the network is switched off for fuzzing
        if (i > 0 && requested[i - 1].scheme() == QLatin1String("https") &&
            u.scheme() == QLatin1String("http"))
            std::abort();
    }
    if (check.outcome == UpdateInfo::Check::Ok) {
        if (!hasInfo || !details.redirect.trimmed().isEmpty() || requested.isEmpty() ||
            pageUrl != requested.last())
            std::abort();
    } else if (hasInfo || check.text.isEmpty()) {
        std::abort();
    }
    return 0;
}
