// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include "drill.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the practice menu shows of the learner's record: a line per drill and whether there is
// a record to reset. It follows the store's load and the reset.
class PracticeMenuState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasRecord READ hasRecord NOTIFY recordChanged)
    // The summary() of each drill.
    Q_PROPERTY(QString binaryToDecimal READ binaryToDecimal NOTIFY recordChanged)
    Q_PROPERTY(QString binaryToText READ binaryToText NOTIFY recordChanged)
    Q_PROPERTY(QString decimalToBinary READ decimalToBinary NOTIFY recordChanged)
    Q_PROPERTY(QString textToBinary READ textToBinary NOTIFY recordChanged)

public:
    explicit PracticeMenuState(QObject *parent = nullptr);

    bool hasRecord() const;
    QString binaryToDecimal() const { return summary(Drill::BinaryToDecimal); }
    QString binaryToText() const { return summary(Drill::BinaryToText); }
    QString decimalToBinary() const { return summary(Drill::DecimalToBinary); }
    QString textToBinary() const { return summary(Drill::TextToBinary); }

    // "42 answered · 86 % right" (the share rounded down); empty before the drill's first answer.
    static QString summary(Drill drill);
    // Clears the record of all four drills.
    Q_INVOKABLE void reset();
    // Reads the record again, as the menu comes back into view after a drill.
    Q_INVOKABLE void refresh() { emit recordChanged(); }

signals:
    void recordChanged();

private:
    // The store's load, answered to this state for as long as it lives.
    QFutureWatcher<void> m_load;
};
