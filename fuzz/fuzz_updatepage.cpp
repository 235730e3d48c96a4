// SPDX-License-Identifier: GPL-3.0-or-later
// The update-information page: any bytes a server may send. The parser, the
// version comparison, the save-name proposal and the signature check must
// all cope, and every address the page names is either refused or a web
// address that does not step down from https.

#include "fuzz/FuzzSupport.h"
#include "shell/update/UpdateInfo.h"

#include <QCryptographicHash>

#include <cstdlib>

using namespace pellatra;

namespace {

void checkAddress(const QUrl& from, const QString& item)
{
    QString why;
    const QUrl to = nextUpdateAddress(from, item, &why);
    if (to.isEmpty()) {
        if (why.isEmpty())
            std::abort(); // refused without a cause
        return;
    }
    const QString scheme = to.scheme();
    if ((scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        to.host().isEmpty())
        std::abort();
    if (from.scheme() == QLatin1String("https") && scheme != QLatin1String("https"))
        std::abort();
    // The name that is signed never leaves the download folder.
    const QString name = updateFileName(to);
    if (name.contains(QLatin1Char('/')) || name == QLatin1String(".."))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ensureApplication(false);
    // Nothing here touches the network; with it switched off every address
    // off this machine would be refused before the checks below see it.
    static const bool networkOn = [] { return qunsetenv("PELLATRA_NO_NETWORK"); }();
    (void)networkOn;
    const QByteArray page(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const UpdateDetails d = parseUpdatePage(page);
    isNewerVersion(programVersion(), d.version);
    isNewerVersion(d.version, programVersion());
    defaultSaveName(d.url);
    for (int k = 0; k < updateFileFilters().size(); ++k)
        withFilterExtension(d.name, k);
    checkSignature(page, d.signature, d.readme);
    checkUpdateFile(page, d.name, d, defaultUpdatePublicKey());
    updateSignedMessage(QCryptographicHash::hash(page, QCryptographicHash::Sha256), d.name,
                        d.version, d.runparams);
    for (const char* base : {"https://localhost/update.htm", "http://127.0.0.1/a/update.htm"}) {
        checkAddress(QUrl(QLatin1String(base)), d.redirect);
        checkAddress(QUrl(QLatin1String(base)), d.url);
    }
    return 0;
}
