// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include "preferencefile.h"
#include "preferencestore.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

class QJSEngine;
class QQmlEngine;

// Whether the learner's progress could be read and saved, for the notice every screen shows: it
// follows the shared preference store. A failed save leaves the progress counted for this run,
// and the store tries again on every later save and on quitting; the next save that works clears
// the failure. A load that could not read the file, or found it too large and kept it aside, is
// told at once and until a save lands. While the store has waited a second or more for another
// program's lock on the file, the notice says that Tavorin waits.
class SaveStatus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(bool waiting READ waiting NOTIFY changed)
    // The progress file could not be read, or was too large to read.
    Q_PROPERTY(bool unread READ unread NOTIFY changed)
    // A save is under way.
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(QString reason READ reason NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)

public:
    // Follows the store's saves and asks it to save again.
    explicit SaveStatus(PreferenceStore &store, QObject *parent = nullptr);
    // Follows another store from now on.
    void setStore(PreferenceStore &store);

    // The status of this run's services (see tavorin::Services), which QML shares.
    static SaveStatus *create(QQmlEngine *, QJSEngine *engine);

    bool failed() const { return m_failure.has_value(); }
    bool waiting() const { return m_waiting; }
    bool unread() const { return m_readProblem.has_value(); }
    bool saving() const { return m_saving; }
    // Why, in plain words: "the folder is read-only". Empty while saves work.
    QString reason() const;
    // What the notice says: "Tavorin could not save your progress: the folder is read-only.
    // It will try again.", after what could not be read ("Tavorin could not read your progress:
    // the progress file has grown too large. It was kept as Tavorin.conf.damaged-…."), or while
    // Tavorin waits for the lock, that it waits. Empty while all is well.
    QString message() const;

    void show(const std::optional<preferencefile::Failure> &failure);
    void setWaiting(bool waiting);
    void showReadProblem(const std::optional<preferencefile::Failure> &problem,
                         const QString &keptAside);
    void setSaving(bool saving);

    // Asks for one more save of the progress, now, waiting for another program's lock as long
    // as any save does.
    Q_INVOKABLE void tryAgain();
    // The window is closing: the save under way waits for another program's lock three seconds
    // at most.
    Q_INVOKABLE void finishForClosing();

signals:
    void changed();

private:
    QPointer<PreferenceStore> m_store;
    QList<QMetaObject::Connection> m_following;

    std::optional<preferencefile::Failure> m_failure;
    bool m_waiting = false;
    bool m_saving = false;
    std::optional<preferencefile::Failure> m_readProblem;
    QString m_keptAside;
};
