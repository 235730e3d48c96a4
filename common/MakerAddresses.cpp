// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/MakerAddresses.h"

#include <QSettings>

namespace pellatra {

namespace {
struct Entry {
    const char* key;
    const char* fallback;
    bool mail;
};

const Entry& entry(MakerAddress which)
{
    static const Entry entries[] = {
        {"HomePage", "https://www.corvane.example/", false},
        {"FreewarePage", "https://www.corvane.example/freeware/", false},
        {"SuggestionPage", "https://www.corvane.example/suggestions/", false},
        {"SuggestionsMail", "suggestions@corvane.example", true},
        {"SupportMail", "support@corvane.example", true},
    };
    return entries[static_cast<int>(which)];
}
} // namespace

QString makerAddressKey(MakerAddress which)
{
    return QStringLiteral("Internet/") + QLatin1String(entry(which).key);
}

QString makerAddressDefault(MakerAddress which)
{
    return QString::fromLatin1(entry(which).fallback);
}

QString makerAddressText(MakerAddress which)
{
    return QSettings()
        .value(makerAddressKey(which), makerAddressDefault(which))
        .toString()
        .trimmed();
}

QUrl makerAddressUrl(MakerAddress which)
{
    const QString text = makerAddressText(which);
    if (text.isEmpty())
        return {};
    if (!entry(which).mail) {
        const QUrl url(text, QUrl::StrictMode);
        // Only pages: a setting must not be able to start a local program.
        if (!url.isValid() ||
            (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
            return {};
        return url;
    }
    QString address = text;
    if (address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        address = address.mid(7);
    if (!address.contains(QLatin1Char('@')))
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address);
    return url.isValid() ? url : QUrl();
}

} // namespace pellatra
