#pragma once

#include "fontkeeper.h"

#include <QList>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QQuickWindow>

// What a screen reader needs from every screen, done once for the whole window rather than on
// each item. Qt Quick leaves a plain Text out of the accessibility tree, and a button's "Press"
// action does nothing unless the button handles it. This watches every item of the window, as
// screens, pages, rows and dialogs come and go, and
// - reads each Text as a static text with its words as they are shown, unless its own Accessible
//   settings say otherwise (a heading, a decorative icon set to ignored) or the control or row
//   it sits in already says those words in its name (a button's label, a chart row);
// - lets "Press" on every button, card, tab and key do what a click does.
// Seeing every text as it comes, it also keeps their fonts loaded (see FontKeeper).
class ScreenReaderSupport : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)

public:
    explicit ScreenReaderSupport(QObject *parent = nullptr);

    QQuickWindow *window() const { return m_window; }
    void setWindow(QQuickWindow *window);

    void classBegin() override {}
    void componentComplete() override;

    // The words a Text shows: its text, with any markup taken out.
    static QString shownText(const QQuickItem *text);
    // The item's Accessible settings from QML, or null when it has none and `create` is false.
    static QObject *accessibleOf(const QQuickItem *item, bool create);

signals:
    void windowChanged();

private slots:
    void itemChildrenChanged();
    void textChanged();
    void pressButton();

private:
    void scanLater(QQuickItem *item);
    void scanPending();
    void scan(QQuickItem *item);
    void exposeText(QQuickItem *text);
    void enablePress(QQuickItem *button);
    bool spokenByContainer(const QQuickItem *text) const;

    QPointer<QQuickWindow> m_window;
    QList<QPointer<QQuickItem>> m_pending;
    FontKeeper m_fonts;
    bool m_complete = false;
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

    // The words of every visible text inside the item, one text a line.
    static QString visibleText(const QQuickItem *item);

protected:
    void componentComplete() override;

private:
    void send(const QString &message);

    QObject *m_accessible = nullptr;
};
