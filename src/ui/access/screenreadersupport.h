// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QString>

// What a screen reader needs from Tavorin's screens, used by the kit's shared pieces where they
// make their texts and controls. Qt Quick leaves a plain Text out of the accessibility tree, and
// a button's "Press" action does nothing unless the button handles it.

// The words a text shows, as a screen reader should say them.
class SpokenText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The text with any markup taken out (a StyledText's <b>, a RichText's entities), trimmed,
    // and said as meant: binary numbers digit by digit, quoted letters with their case
    // (spokenform.h). `format` is the Text's textFormat.
    Q_INVOKABLE static QString words(const QString &text, int format);
    // The words of a Text item, as said.
    static QString of(const QQuickItem *text);
    // The words of a Text item as it shows them, markup taken out.
    static QString shownBy(const QQuickItem *text);
};

// What a click does, for the keys and the screen reader's "Press" that stand in for one: a
// checkable button turns over (a selected tab or exclusive choice stays selected), then the
// button reports the click. A hidden or disabled button does nothing.
class ButtonPress : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Whether the button took the press.
    Q_INVOKABLE static bool press(QQuickItem *button);
};

// Enter (Return, or the number pad's Enter) presses the focused button, as Space does, anywhere
// under `target` where nothing nearer the focus took the key first: a text field keeps Enter to
// itself, and a drill takes it to check the answer.
class EnterPress : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged)

public:
    using QObject::QObject;

    QQuickItem *target() const { return m_target; }
    void setTarget(QQuickItem *target);

signals:
    void targetChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QQuickItem> m_target;
};

// Tells the screen reader about a change the learner did not move to (a verdict, a new
// question): an invisible notification whose name is the message, shown anew on each call, which
// a screen reader speaks at once.
class Announcer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Announcer(QQuickItem *parent = nullptr);

    // Speaks the message.
    Q_INVOKABLE void announce(const QString &message);
    // Speaks the words of every visible text inside the item, in reading order.
    Q_INVOKABLE void announceContent(QQuickItem *item);
    // Speaks the value the object's property has once the current change is over.
    Q_INVOKABLE void announceProperty(QObject *object, const QString &property);

    // The words of every visible text inside the item but those kept out of the tree, one text a
    // line; buttons are left out, as the learner finds them by moving to them.
    static QString visibleText(const QQuickItem *item);

protected:
    void componentComplete() override;

private:
    void send(const QString &message);

    QObject *m_accessible = nullptr;
};
