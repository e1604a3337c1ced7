// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "windowplacement.h"

#include "preferencestore.h"

#include <QEvent>
#include <QScreen>
#include <QVariant>
#include <QWindow>
#include <optional>
#include <utility>

namespace {

// Qt makes no window larger than this (QWINDOWSIZE_MAX): a larger value is not a size Tavorin
// stored.
constexpr int kLargestSide = (1 << 24) - 1;

std::optional<int> storedSide(const PreferenceStore &store, const QString &key)
{
    bool ok = false;
    const int side = store.text(key).value_or(QString()).toInt(&ok);
    if (!ok || side <= 0 || side > kLargestSide)
        return std::nullopt;
    return side;
}

} // namespace

void WindowPlacement::startReading(PreferenceStore &store)
{
    store.load();
}

void WindowPlacement::place(QWindow *window, PreferenceStore &store)
{
    // What the file holds if it came in time; else this run's own values, if any.
    store.loadWithin(kReadPatience);
    Placement opening{window->size(), false};
    const std::optional<int> width = storedSide(store, kWidthKey);
    const std::optional<int> height = storedSide(store, kHeightKey);
    if (width && height)
        opening.size = QSize(*width, *height);
    opening.maximized = store.text(kMaximizedKey) == QLatin1String("true");
    // The screen's room first; the window's minimum above all.
    if (const QScreen *screen = window->screen(); screen && !screen->availableGeometry().isEmpty())
        opening.size = opening.size.boundedTo(screen->availableGeometry().size());
    opening.size = opening.size.expandedTo(window->minimumSize());

    window->resize(opening.size);
    new WindowPlacement(window, store, opening);
    // Through the QML window's properties, which it keeps apart from QWindow's.
    if (opening.maximized)
        window->setProperty("visibility", QVariant::fromValue(QWindow::Maximized));
    else
        window->setProperty("visible", true);
}

WindowPlacement::WindowPlacement(QWindow *window, PreferenceStore &store, Placement opening)
    : QObject(window), m_window(window), m_store(&store), m_current(opening), m_stored(opening),
      m_normalSizeUnshown(opening.maximized)
{
    // Stored once the learner has stopped dragging or maximising for a while.
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleTime);
    connect(&m_settle, &QTimer::timeout, this, &WindowPlacement::save);
    const auto changed = [this] {
        follow();
        m_settle.start();
    };
    connect(window, &QWindow::widthChanged, this, changed);
    connect(window, &QWindow::heightChanged, this, changed);
    connect(window, &QWindow::windowStateChanged, this, [this, changed](Qt::WindowState state) {
        if (state == Qt::WindowNoState && std::exchange(m_normalSizeUnshown, false))
            m_window->resize(m_current.size);
        changed();
    });
    window->installEventFilter(this);
    // Hidden otherwise than by closing: quitting then waits for the save to land.
    connect(window, &QWindow::visibleChanged, this, [this](bool visible) {
        if (visible)
            return;
        m_settle.stop();
        follow();
        save();
    });
}

bool WindowPlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Close) {
        m_settle.stop();
        follow();
        save();
    }
    return QObject::eventFilter(watched, event);
}

void WindowPlacement::follow()
{
    const Qt::WindowStates states = m_window->windowStates();
    if (states & (Qt::WindowMinimized | Qt::WindowFullScreen))
        return;
    m_current.maximized = states.testFlag(Qt::WindowMaximized);
    if (!m_current.maximized)
        m_current.size = m_window->size();
}

void WindowPlacement::save()
{
    if (m_current == m_stored || !m_store)
        return;
    m_store->setText(kWidthKey, QString::number(m_current.size.width()));
    m_store->setText(kHeightKey, QString::number(m_current.size.height()));
    m_store->setText(kMaximizedKey,
                     m_current.maximized ? QStringLiteral("true") : QStringLiteral("false"));
    // A failure is the store's to show and to make good.
    m_store->saveAgain();
    m_stored = m_current;
}
