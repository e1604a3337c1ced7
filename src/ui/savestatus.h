// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include "preferencefile.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

class QJSEngine;
class QQmlEngine;

// Whether the learner's progress could be saved, for the notice on the lesson and history
// screens: it follows the saves of the shared preference store. A failed save leaves the
// completion counted for this run, and the store tries again on every later save and on
// quitting; the next save that works clears the failure. While the store has waited a second or
// more for another program's lock on the file, the notice says that Tavorin waits.
class SaveStatus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(bool waiting READ waiting NOTIFY changed)
    Q_PROPERTY(QString reason READ reason NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)

public:
    static SaveStatus *instance();
    static SaveStatus *create(QQmlEngine *, QJSEngine *engine);

    bool failed() const { return m_failure.has_value(); }
    bool waiting() const { return m_waiting; }
    // Why, in plain words: "the folder is read-only". Empty while saves work.
    QString reason() const;
    // What the notice says: "Tavorin could not save your progress: the folder is read-only.
    // It will try again.", or while Tavorin waits for the lock, that it waits. Empty while saves
    // work.
    QString message() const;

    void show(const std::optional<preferencefile::Failure> &failure);
    void setWaiting(bool waiting);

    // Asks for one more save of the progress, now.
    Q_INVOKABLE void tryAgain() { emit tryAgainRequested(); }

signals:
    void changed();
    void tryAgainRequested();

private:
    // Only instance() makes one: every QML engine shows the same status.
    explicit SaveStatus(QObject *parent) : QObject(parent) {}

    std::optional<preferencefile::Failure> m_failure;
    bool m_waiting = false;
};
