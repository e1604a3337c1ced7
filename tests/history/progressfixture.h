// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include <QLockFile>
#include <QObject>
#include <QStringList>
#include <memory>

// Lets the history screen tests set the learner's progress as a new run of Tavorin would find
// it: each call writes the user's real preference file (in the test's throw-away config folder)
// and forgets the shared store, so the next read loads that file.
class ProgressFixture : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~ProgressFixture() override;

    // A file with these lessons completed.
    Q_INVOKABLE void restartWith(const QStringList &lessonKeys);
    // A file that cannot be read: loading the progress fails.
    Q_INVOKABLE void restartWithUnreadableFile();
    // A lesson finished in this run, as its last page records it.
    Q_INVOKABLE void completeInThisRun(const QString &lessonKey);
    // Another Tavorin in the middle of a write, so that the load waits until releaseLoad()
    // finishes that write with these lessons.
    Q_INVOKABLE void restartWithHeldLoad();
    Q_INVOKABLE bool releaseLoad(const QStringList &lessonKeys);

private:
    static QString path();
    static QByteArray contentWith(const QStringList &lessonKeys);
    void clear();

    std::unique_ptr<QLockFile> m_otherTavorin;
};
