// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// What the learning menu shows of the learner's progress: which lessons are finished, as the
// history counts them. It follows the store's load, and reads again as the menu comes back into
// view after a lesson.
class LearningMenuState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Whether each lesson is finished.
    Q_PROPERTY(bool binaryToDecimal READ binaryToDecimal NOTIFY progressChanged)
    Q_PROPERTY(bool binaryToText READ binaryToText NOTIFY progressChanged)
    Q_PROPERTY(bool decimalToBinary READ decimalToBinary NOTIFY progressChanged)
    Q_PROPERTY(bool textToBinary READ textToBinary NOTIFY progressChanged)

public:
    explicit LearningMenuState(QObject *parent = nullptr);

    bool binaryToDecimal() const { return finished(QStringLiteral("binary_to_decimal")); }
    bool binaryToText() const { return finished(QStringLiteral("binary_to_text")); }
    bool decimalToBinary() const { return finished(QStringLiteral("decimal_to_binary")); }
    bool textToBinary() const { return finished(QStringLiteral("text_to_binary")); }
    // Reads the progress again.
    Q_INVOKABLE void refresh();

signals:
    void progressChanged();

private:
    bool finished(const QString &lessonKey) const { return m_finished.contains(lessonKey); }

    // The keys of the finished lessons.
    QStringList m_finished;
    // The progress as read, answered to this state for as long as it lives.
    QFutureWatcher<QStringList> m_read;
};
