// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The update-information component, in the update module (Qt Network,
// libsodium): fetches the page on which the maker
// publishes the newest version, reads its items, and runs the download and
// install steps. The reading, the version comparison and the signature check
// are free functions, so they can be tested without any network.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "shell/ProgramVersion.h"

#include <optional>

class QNetworkAccessManager;
class QWidget;

namespace pellatra {

// Settings (QSettings) that say where the update page is and which key signs
// the update files. The defaults name a server under the reserved .example
// domain, so an unconfigured copy never contacts anybody real.
inline constexpr char kUpdateAddressSetting[] = "Update/Address";
inline constexpr char kUpdatePublicKeySetting[] = "Update/PublicKey";
QString defaultUpdateAddress();
QString defaultUpdatePublicKey();
QString updateAddress();
QString updatePublicKey();

// One "META HTTP-EQUIV" item of a page line; nullopt for a line without one.
struct UpdateItem {
    QString name;
    QString value;
};
std::optional<UpdateItem> parseUpdateLine(const QString& line);

// The items the program knows; names are matched exactly, letter case
// included, and anything else on the page is ignored.
struct UpdateDetails {
    QString version;
    QString date;
    QString url;
    QString readme;
    QString redirect;
    QString runparams;
    QString name;
    QString author;
    QString email;
    QString signature; // base64 Ed25519 signature of the signed message below
};
UpdateDetails parseUpdatePage(const QByteArray& page);

// Whether `published` is newer than `current`. The walk follows the current
// version's parts; a published version with fewer parts keeps comparing its
// last part, so "1" and "1.1" both count as newer than "1.0.05".
bool isNewerVersion(const QString& current, const QString& published);

// The save dialog's proposal: what follows the last "/" of the address.
QString defaultSaveName(const QString& address);
// The save dialog's filters, in order; the first two add their extension to
// a name that has none.
QStringList updateFileFilters();
QString withFilterExtension(const QString& fileName, int filterIndex);

// What the publisher signs: one message that binds the file's contents to
// its name, the version it claims to be and the parameters it is started
// with, so none of them can be swapped for another signed file's. Lines of
// "key=value" in this order, each ending in a line feed, UTF-8:
//   pellatra-update-1
//   sha256=<SHA-256 of the file, 64 lower-case hex digits>
//   name=<file name: the last part of the "url" item's path>
//   version=<the "version" item>
//   runparams=<the "runparams" item, empty when there is none>
// nullopt when a value holds a line break or a NUL, which would let one
// message read as another; scripts/sign-update builds the same text.
std::optional<QByteArray> updateSignedMessage(const QByteArray& sha256, const QString& fileName,
                                              const QString& version, const QString& runParams);
// The name that is signed and under which the file is kept: the last part of
// the address's path; empty for an address that names no plain file.
QString updateFileName(const QUrl& address);

enum class SignatureCheck { Good, Missing, Malformed, BadKey, Mismatch, NotNewer };
// Checks a detached Ed25519 signature of `message`.
SignatureCheck checkSignature(const QByteArray& message, const QString& signatureBase64,
                              const QString& publicKeyBase64);
// The whole check of a downloaded file against what the page says: the
// signature over the message for these bytes and this name, and a version
// newer than the running one.
SignatureCheck checkUpdateFile(const QByteArray& bytes, const QString& fileName,
                               const UpdateDetails& details, const QString& publicKeyBase64);
// The cause shown to the user for a check that is not Good.
QString signatureProblemText(SignatureCheck check);

// Where a page's "redirect" or "url" item leads, read relative to the page at
// `from`. Refused (an empty address, the cause in `why`) when it is not a web
// address, or when it steps down from https to http, which would hand the
// rest of the check to anybody on the way.
QUrl nextUpdateAddress(const QUrl& from, const QString& item, QString* why);

// A copy installed from a package is updated by the package manager, which
// also knows its files; such a copy never downloads or starts an update
// itself. Decided by whether the program runs from an installed prefix.
bool updatesThroughPackageManager();
// What such a copy says where another one would offer the download.
QString packageManagerNote();

// Starts a downloaded update: an executable file runs directly with the run
// parameters as separate arguments (no shell ever sees them); any other file
// goes to the desktop's opener. False when neither could start it. The
// routine only ever passes the verified copy in its private folder.
bool startUpdateFile(const QString& path, const QString& runParams);

// Tests and sandboxed builds set PELLATRA_NO_NETWORK; then only loopback
// addresses are fetched. Only http and https are ever fetched.
bool addressAllowed(const QUrl& url, QString* why);

class UpdateInfo : public QObject {
    Q_OBJECT
public:
    explicit UpdateInfo(QObject* parent = nullptr);
    ~UpdateInfo() override;

    // Tests and fuzz targets answer the requests themselves; `net` is not
    // taken over and must outlive the component's transfers.
    void setNetworkAccessManager(QNetworkAccessManager* net) { m_net = net; }

    // What fetching and reading the page came to, without any message: the
    // check GetInfo runs and reports.
    struct Check {
        enum Outcome { Ok, HttpStatus, Failure, Refused, Cancelled };
        Outcome outcome = Failure;
        int status = 0;
        QString text; // the status text or the cause
    };
    // Starts at `address`; GetInfo starts at the configured one.
    Check readInfo(QWidget* window, const QUrl& address);

    // Fetches and reads the page, following "redirect" items, unless a check
    // already succeeded in this run. Its progress window goes over
    // `window`; a failure shows nothing and leaves its cause in lastError().
    bool GetInfo(QWidget* window);
    bool hasInfo() const { return m_hasInfo; }
    QString lastError() const { return m_lastError; }
    const UpdateDetails& details() const { return m_details; }
    // The address the information was finally read from.
    QUrl pageUrl() const { return m_pageUrl; }

    // The whole update routine, from the question to the start of the
    // downloaded file. True only when the update was started and this
    // program should end.
    bool Update(QWidget* window);

    static constexpr int kMaxRedirects = 5;

private:
    struct Transfer;
    Transfer fetch(const QUrl& url, QWidget* window, const QString& title, const QString& label,
                   qint64 sizeLimit);
    void downloadError(QWidget* window, const QString& cause);

    QNetworkAccessManager* m_net = nullptr;
    bool m_hasInfo = false;
    QString m_lastError;
    UpdateDetails m_details;
    QUrl m_pageUrl;
};

} // namespace pellatra
