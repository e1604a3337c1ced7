// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "screenreadersupport.h"

#include "spokenform.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMetaObject>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickWindow>
#include <QTextDocumentFragment>
#include <QTimer>

namespace {

// Text.textFormat, as QML numbers it.
enum TextFormat { PlainText = 0, RichText = 1, AutoText = 2, StyledText = 4 };

bool isText(const QQuickItem *item)
{
    return item->inherits("QQuickText");
}

bool isButton(const QQuickItem *item)
{
    return item->inherits("QQuickAbstractButton");
}

// The item's Accessible settings from QML, or null when it has none.
QObject *accessibleOf(const QQuickItem *item)
{
    const QList<QObject *> children = item->children();
    for (QObject *child : children) {
        if (child->inherits("QQuickAccessibleAttached"))
            return child;
    }
    return nullptr;
}

QString plainWords(const QString &text, int format)
{
    const bool marked = format == RichText || format == StyledText ||
                        (format == AutoText && Qt::mightBeRichText(text));
    const QString shown = marked ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    return shown.trimmed();
}

} // namespace

QString SpokenText::words(const QString &text, int format)
{
    return spoken::sentence(plainWords(text, format));
}

QString SpokenText::of(const QQuickItem *text)
{
    return spoken::sentence(shownBy(text));
}

QString SpokenText::shownBy(const QQuickItem *text)
{
    return plainWords(text->property("text").toString(), text->property("textFormat").toInt());
}

bool ButtonPress::press(QQuickItem *button)
{
    if (!button || !isButton(button) || !button->isEnabled() || !button->isVisible())
        return false;
    if (button->property("checkable").toBool()) {
        const bool checked = button->property("checked").toBool();
        const bool exclusive = button->property("autoExclusive").toBool() ||
                               button->property("group").value<QObject *>() != nullptr;
        if (!(checked && exclusive))
            button->setProperty("checked", !checked);
    }
    QMetaObject::invokeMethod(button, "clicked");
    return true;
}

void EnterPress::setTarget(QQuickItem *target)
{
    if (target == m_target)
        return;
    if (m_target)
        m_target->removeEventFilter(this);
    m_target = target;
    if (m_target)
        m_target->installEventFilter(this);
    emit targetChanged();
}

// A key goes to the focused item first and then up through its parents until one takes it, so
// the target sees only an Enter that nothing nearer the focus wanted.
bool EnterPress::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_target || event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    QQuickWindow *window = m_target->window();
    if (!window || !ButtonPress::press(window->activeFocusItem()))
        return false;
    event->accept();
    return true;
}

// Never shown itself: a screen that comes on show brings no old or empty announcement with it.
// Each message is shown to the screen reader by hand.
Announcer::Announcer(QQuickItem *parent) : QQuickItem(parent)
{
    setVisible(false);
}

void Announcer::componentComplete()
{
    QQuickItem::componentComplete();
    // Its Accessible settings, made through the QML context it was created in, as QML would.
    m_accessible = QQmlProperty(this, QStringLiteral("Accessible.role"), qmlContext(this)).object();
    if (m_accessible == this)
        m_accessible = nullptr;
    if (m_accessible)
        m_accessible->setProperty("role", QAccessible::Notification);
}

// All three speak once the change that calls them is over: bindings have settled, and the focus has
// moved if it moves, so a screen reader says the focus first and then the news.
void Announcer::announce(const QString &message)
{
    QTimer::singleShot(0, this, [this, message] { send(message); });
}

void Announcer::announceContent(QQuickItem *item)
{
    QTimer::singleShot(0, this, [this, target = QPointer<QQuickItem>(item)] {
        if (target)
            send(visibleText(target));
    });
}

void Announcer::announceProperty(QObject *object, const QString &property)
{
    QTimer::singleShot(0, this, [this, source = QPointer<QObject>(object), property] {
        if (source)
            send(source->property(property.toUtf8()).toString());
    });
}

QString Announcer::visibleText(const QQuickItem *item)
{
    // Controls are found by moving to them, not read out with the content around them.
    if (!item->isVisible() || qFuzzyIsNull(item->opacity()) || isButton(item))
        return {};
    QStringList lines;
    // A row said as one line (the learner's own answer, cut into styled pieces) is read whole.
    const QObject *accessible = accessibleOf(item);
    if (!isText(item) && accessible && !accessible->property("ignored").toBool() &&
        accessible->property("role").toInt() == QAccessible::StaticText) {
        const QString name = accessible->property("name").toString();
        if (!name.isEmpty())
            return name;
    }
    if (isText(item)) {
        const QString words = SpokenText::of(item);
        if (!words.isEmpty() && !(accessible && accessible->property("ignored").toBool()))
            lines << words;
    }
    const QList<QQuickItem *> children = item->childItems();
    for (const QQuickItem *child : children) {
        const QString words = visibleText(child);
        if (!words.isEmpty())
            lines << words;
    }
    return lines.join(QLatin1Char('\n'));
}

void Announcer::send(const QString &message)
{
    if (!m_accessible || message.isEmpty())
        return;
    m_accessible->setProperty("name", message);
    // Shown anew: a screen reader speaks a notification as it appears.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
