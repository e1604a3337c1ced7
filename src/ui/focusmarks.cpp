// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "focusmarks.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>

// The application object must exist before this is built, since the filter goes on it and so sees
// events ahead of their receivers. Input is sorted by event type, and each verdict goes through
// setShown, which signals only real changes.
FocusMarks::FocusMarks(QObject *parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool FocusMarks::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    // A key a shortcut takes (Escape, Alt+Left) comes as this alone.
    case QEvent::ShortcutOverride:
        // A modifier alone moves nothing (Alt held to reach Alt+Left, say).
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
        case Qt::Key_AltGr:
            break;
        default:
            setShown(true);
        }
        break;
    case QEvent::FocusIn:
        switch (static_cast<QFocusEvent *>(event)->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
            setShown(true);
            break;
        case Qt::MouseFocusReason:
            setShown(false);
            break;
        // Focus given by code or by a window becoming active keeps the last state: after Enter
        // opens a dialog, shown stays true; after a click, false.
        default:
            break;
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        setShown(false);
        break;
    default:
        break;
    }
    // The base class returns false, so watching never keeps an event from its receiver.
    return QObject::eventFilter(watched, event);
}

void FocusMarks::setShown(bool shown)
{
    // One key press can come through several times, as ShortcutOverride and then KeyPress; only
    // the first one that flips the flag emits.
    if (m_shown == shown)
        return;
    m_shown = shown;
    emit shownChanged();
}
