#include "screenreadersupport.h"

#include <QAccessible>
#include <QMetaObject>
#include <QQmlContext>
#include <QQmlProperty>
#include <QTextDocumentFragment>
#include <QTimer>

namespace {

// Text.textFormat, as QML numbers it.
enum TextFormat { PlainText = 0, RichText = 1, AutoText = 2, StyledText = 4 };

QQmlAttachedPropertiesFunc accessibleFunc = nullptr;

bool isText(const QQuickItem *item)
{
    return item->inherits("QQuickText");
}

bool isTextInput(const QQuickItem *item)
{
    return item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

bool isButton(const QQuickItem *item)
{
    return item->inherits("QQuickAbstractButton");
}

// The Accessible settings of an item, made on first use. QML reaches them by name through the
// imports of a file; `qmlObject` comes from a file that imports QtQuick. The first call also
// learns how to look them up without making them.
QObject *makeAccessible(QQuickItem *item, QObject *qmlObject)
{
    QObject *accessible =
        QQmlProperty(item, QStringLiteral("Accessible.role"), qmlContext(qmlObject)).object();
    if (accessible && accessible != item && !accessibleFunc)
        accessibleFunc = qmlAttachedPropertiesFunction(qmlObject, accessible->metaObject());
    return accessible != item ? accessible : nullptr;
}

} // namespace

ScreenReaderSupport::ScreenReaderSupport(QObject *parent) : QObject(parent) {}

void ScreenReaderSupport::setWindow(QQuickWindow *window)
{
    if (m_window == window)
        return;
    m_window = window;
    emit windowChanged();
    if (m_complete && m_window)
        scanLater(m_window->contentItem());
}

void ScreenReaderSupport::componentComplete()
{
    m_complete = true;
    // Learns how QML finds an item's Accessible settings, on an item of our own, so that items
    // without settings can be told apart from those that have them.
    QQuickItem probe;
    makeAccessible(&probe, this);
    if (m_window)
        scanLater(m_window->contentItem());
}

QString ScreenReaderSupport::shownText(const QQuickItem *text)
{
    const QString raw = text->property("text").toString();
    const int format = text->property("textFormat").toInt();
    const bool marked = format == RichText || format == StyledText ||
                        (format == AutoText && Qt::mightBeRichText(raw));
    const QString shown = marked ? QTextDocumentFragment::fromHtml(raw).toPlainText() : raw;
    return shown.trimmed();
}

QObject *ScreenReaderSupport::accessibleOf(const QQuickItem *item, bool create)
{
    if (!accessibleFunc)
        return nullptr;
    return qmlAttachedPropertiesObject(const_cast<QQuickItem *>(item), accessibleFunc, create);
}

void ScreenReaderSupport::itemChildrenChanged()
{
    if (auto *item = qobject_cast<QQuickItem *>(sender()))
        scanLater(item);
}

// Items are looked at once the current change is over, when their QML settings are all in place.
void ScreenReaderSupport::scanLater(QQuickItem *item)
{
    if (!item || !accessibleFunc)
        return;
    if (m_pending.isEmpty())
        QMetaObject::invokeMethod(this, &ScreenReaderSupport::scanPending, Qt::QueuedConnection);
    m_pending.append(item);
}

void ScreenReaderSupport::scanPending()
{
    const auto pending = std::exchange(m_pending, {});
    for (const QPointer<QQuickItem> &item : pending) {
        if (item)
            scan(item);
    }
}

void ScreenReaderSupport::scan(QQuickItem *item)
{
    connect(item, &QQuickItem::childrenChanged, this, &ScreenReaderSupport::itemChildrenChanged,
            Qt::UniqueConnection);
    if (isText(item)) {
        m_fonts.keep(item->property("font").value<QFont>());
        exposeText(item);
    } else if (isButton(item)) {
        enablePress(item);
    } else if (isTextInput(item)) {
        m_fonts.keep(item->property("font").value<QFont>());
    }
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        scan(child);
}

void ScreenReaderSupport::exposeText(QQuickItem *text)
{
    // Settings of its own, ours from an earlier look or the file's, win.
    if (accessibleOf(text, false) || spokenByContainer(text))
        return;
    QObject *accessible = accessibleOf(text, true);
    accessible->setProperty("role", QAccessible::StaticText);
    accessible->setProperty("name", shownText(text));
    connect(text, SIGNAL(textChanged(QString)), this, SLOT(textChanged()));
}

// The new words are read, unless the control around the text now says them itself (a locked
// history card that opens shows its title, which the card's name then holds). Looked at once the
// change is over, when the control's name has followed too.
void ScreenReaderSupport::textChanged()
{
    auto *text = qobject_cast<QQuickItem *>(sender());
    QObject *accessible = text ? accessibleOf(text, false) : nullptr;
    if (!accessible)
        return;
    accessible->setProperty("name", shownText(text));
    QMetaObject::invokeMethod(
        this,
        [this, text = QPointer<QQuickItem>(text)] {
            if (QObject *accessible = text ? accessibleOf(text, false) : nullptr)
                accessible->setProperty("ignored", spokenByContainer(text));
        },
        Qt::QueuedConnection);
}

// A text inside a control or row that already says it: the nearest ancestor with a name of its
// own holds the text's words ("Check" in the button "Check", "65" in the row "65, A, 01000001").
bool ScreenReaderSupport::spokenByContainer(const QQuickItem *text) const
{
    const QString words = shownText(text);
    for (const QQuickItem *item = text->parentItem(); item; item = item->parentItem()) {
        const QObject *accessible = accessibleOf(item, false);
        if (!accessible || accessible->property("ignored").toBool())
            continue;
        const QString name = accessible->property("name").toString();
        if (!name.isEmpty())
            return name.contains(words, Qt::CaseInsensitive);
    }
    return false;
}

void ScreenReaderSupport::enablePress(QQuickItem *button)
{
    connect(accessibleOf(button, true), SIGNAL(pressAction()), this, SLOT(pressButton()),
            Qt::UniqueConnection);
}

void ScreenReaderSupport::pressButton()
{
    ButtonPress::press(qobject_cast<QQuickItem *>(sender() ? sender()->parent() : nullptr));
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

Announcer::Announcer(QQuickItem *parent) : QQuickItem(parent) {}

void Announcer::componentComplete()
{
    QQuickItem::componentComplete();
    m_accessible = makeAccessible(this, this);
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
    if (isText(item)) {
        const QObject *accessible = ScreenReaderSupport::accessibleOf(item, false);
        const QString words = ScreenReaderSupport::shownText(item);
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
