// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include "preferencestore.h"

#include <QFile>
#include <QFuture>
#include <QTest>

namespace tavorin::test {

// Spins the event loop until the future finishes: the store answers on this thread, so blocking
// here would never let it.
template<typename T> [[nodiscard]] bool finishes(const QFuture<T> &future, int timeoutMs = 10000)
{
    return QTest::qWaitFor([&future] { return future.isFinished(); }, timeoutMs);
}

// The message a finished future failed with, or an empty string when it succeeded.
template<typename T> QString failureOf(QFuture<T> future)
{
    try {
        future.waitForFinished();
    } catch (const PreferenceError &error) {
        return error.message();
    }
    return {};
}

inline QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace tavorin::test
