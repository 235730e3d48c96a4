// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The File menu's list of recently closed and saved scenario files, kept per user in
// QSettings (group "MRU Items", values F0 … F9, the most recent first).

#include <QObject>
#include <QPointer>
#include <QStringList>

class QAction;
class QMenu;

namespace pellatra {

class MRUFileList : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxEntries = 10;

    // The list's submenu goes into `fileMenu` just before `beforeSeparator`.
    MRUFileList(QMenu* fileMenu, QAction* beforeSeparator, QObject* parent = nullptr);

    const QStringList& entries() const { return m_entries; }

    // Moves a listed name to the top, or inserts it there and drops the
    // oldest beyond ten.
    void add(const QString& path);
    void clear();
    void removeObsolete();

    void load();
    void save() const;

    // The caption of entry `index` (0-based): "&1 " and the shortened path.
    QString caption(int index) const;
    QMenu* reopenMenu() const { return m_reopen; }

Q_SIGNALS:
    // MRUFileListMRUItemClick: an entry was chosen.
    void itemClicked(const QString& path);

private:
    void rebuild();

    QPointer<QMenu> m_fileMenu;
    QPointer<QAction> m_before;
    QMenu* m_reopen = nullptr;
    QAction* m_separator = nullptr;
    QStringList m_entries;
};

} // namespace pellatra
