// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include <QObject>
#include <QQmlEngine>

// Tavorin's one rule for when the focus ring shows: whenever the keyboard moved the focus, and
// never after a mouse or touch action. It watches the whole application's input: a key press, or
// the focus moved by Tab, Shift+Tab or a shortcut, turns the marks on; a press of a mouse button
// or a touch turns them off. So a screen entered with Enter or Space, or returned to with Escape,
// Alt+Left or Back, shows its ring on the item that took the focus, as does a dialog opened or
// closed from the keyboard; the same screens opened by a click show none.
class FocusMarks : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Whether a control with the keyboard focus shows its ring now.
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

public:
    explicit FocusMarks(QObject *parent = nullptr);

    bool shown() const { return m_shown; }

signals:
    void shownChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setShown(bool shown);

    bool m_shown = false;
};
