// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The downloaded update on disk. It is written once into a folder made for
// it that no other user can enter or change (mode 0700), and every later
// check reads it back through a descriptor of the very file that was written
// (same device and inode, a regular file of ours with one name and no write
// access for others). Once verified it loses its own write access too, so
// the file that is started is the file whose bytes were checked: nobody but
// this user can reach into the folder, and this user's other programs can
// change this program's memory as well, so they are no stronger than we are.

#include <QByteArray>
#include <QString>

#include <optional>
#include <sys/stat.h>
#include <sys/types.h>

namespace pellatra {

class PrivateUpdateFile {
public:
    PrivateUpdateFile() = default;
    // Removes the file and its folder, unless keep() was called.
    ~PrivateUpdateFile();
    PrivateUpdateFile(const PrivateUpdateFile&) = delete;
    PrivateUpdateFile& operator=(const PrivateUpdateFile&) = delete;

    // Makes a fresh folder under `parent` and writes `bytes` there as `name`
    // (a plain file name), owner-only.
    bool create(const QString& parent, const QString& name, const QByteArray& bytes,
                QString* error);
    // The file's bytes, read from a new descriptor that is checked to be the
    // file written by create().
    std::optional<QByteArray> read(QString* error) const;
    // Takes write access away, and gives the owner execute access when the
    // file is a program.
    bool seal(bool runnable, QString* error);
    // The started update still reads its file after this program has ended.
    void keep() { m_keep = true; }

    QString path() const { return m_path; }
    QString folder() const { return m_folder; }

private:
    int openChecked(QString* error) const;
    void remove();

    QString m_folder;
    QString m_path;
    // Who the file is: an inode number can be handed on to a new file at
    // once, but the change time moves with every write or mode change and
    // cannot be set back.
    bool sameFile(const struct stat& st) const;
    void remember(const struct stat& st);
    dev_t m_device = 0;
    ino_t m_inode = 0;
    struct timespec m_changed {};
    bool m_keep = false;
};

// Where the private folders are made: the per-user cache.
QString updateDownloadParent();

// Whether the bytes are a program the system runs by itself (an ELF binary
// or a script with a "#!" line); anything else goes to the desktop's opener.
bool looksRunnable(const QByteArray& bytes);

// Writes the user's own copy under the name chosen in the save dialog. The
// file is always a new one whose mode comes from the umask alone: a program
// it replaces does not pass its execute bit on to the download.
bool writeUserCopy(const QString& path, const QByteArray& bytes, QString* error);

} // namespace pellatra
