#pragma once

// The update-information component: fetches the page on which the maker
// publishes the newest version, reads its items, and runs the download and
// install steps. The reading, the version comparison and the signature check
// are free functions, so they can be tested without any network.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;
class QWidget;

namespace pellatra {

// This program's own version and compile date, both fixed texts.
QString programVersion();
QString programCompileDate();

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
    QString signature; // base64 Ed25519 signature of the update file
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

enum class SignatureCheck { Good, Missing, Malformed, BadKey, Mismatch };
SignatureCheck checkSignature(const QByteArray& data, const QString& signatureBase64,
                              const QString& publicKeyBase64);
// The cause shown to the user for a check that is not Good.
QString signatureProblemText(SignatureCheck check);

// Starts a downloaded update: an executable file runs directly with the run
// parameters as separate arguments (no shell ever sees them); any other file
// goes to the desktop's opener. False when neither could start it.
bool startUpdateFile(const QString& path, const QString& runParams);

// Tests and sandboxed builds set PELLATRA_NO_NETWORK; then only loopback
// addresses are fetched. Only http and https are ever fetched.
bool addressAllowed(const QUrl& url, QString* why);

class UpdateInfo : public QObject {
    Q_OBJECT
public:
    explicit UpdateInfo(QObject* parent = nullptr);
    ~UpdateInfo() override;

    // Fetches and reads the page, following "redirect" items, unless a check
    // already succeeded in this run. Windows and messages go over `window`.
    bool GetInfo(QWidget* window);
    bool hasInfo() const { return m_hasInfo; }
    QString lastError() const { return m_lastError; }
    const UpdateDetails& details() const { return m_details; }

    // The whole update routine, from the question to the start of the
    // downloaded file. True only when the update was started and this
    // program should end.
    bool Update(QWidget* window);

    static constexpr int kMaxRedirects = 5;

private:
    struct Transfer;
    Transfer fetch(const QUrl& url, QWidget* window, const QString& title, const QString& label,
                   qint64 sizeLimit);
    bool download(const QUrl& url, const QString& path, QWidget* window);
    void downloadError(QWidget* window, const QString& cause);

    QNetworkAccessManager* m_net = nullptr;
    bool m_hasInfo = false;
    QString m_lastError;
    UpdateDetails m_details;
    QUrl m_pageUrl;
};

} // namespace pellatra
