// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include "drill.h"

#include <QQmlEngine>
#include <QValidator>

// The input filter of the drills' answer fields. Whatever reaches the field, typed or pasted,
// keeps only the characters the drill accepts, one by one, and at most eight of them: "1a2 3"
// becomes "123". When a change would make the answer longer than eight, the characters it
// added last go, so a ninth keystroke is dropped wherever the cursor stands.
class AnswerFilter : public QValidator
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Accepts accepts READ accepts WRITE setAccepts NOTIFY acceptsChanged)

public:
    enum Accepts {
        Digits, // 0 to 9
        Letters // A to Z and a to z, nothing else
    };
    Q_ENUM(Accepts)

    using QValidator::QValidator;

    Accepts accepts() const { return m_accepts; }
    void setAccepts(Accepts accepts);

    bool keeps(QChar c) const;
    State validate(QString &input, int &pos) const override;

signals:
    void acceptsChanged();

private:
    Accepts m_accepts = Digits;
};
