// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QTimer>
#include <chrono>

class PreferenceStore;
class QWindow;

// The size of Tavorin's window, kept in the learner's preference file: the window opens at the
// size it had when it was last closed, maximised if it was, fitted to the screen it opens on.
// While it is maximised, the size kept is the one under it, which un-maximising returns to.
//
// The size is read before the window is shown, so that it never visibly jumps. The file is read
// by the shared store, on its own thread: startReading() sets that going before the window is
// built, and place() gives it a frame's time more, which a read that has run alongside the
// building hardly ever needs. When another program holds the file's lock the read can take far
// longer: then the window opens at its default size without waiting, and what the file holds is
// kept unless the learner changes the size.
class WindowPlacement : public QObject
{
    Q_OBJECT

public:
    // The values in the preference file.
    static inline const QString kWidthKey = QStringLiteral("Window/width");
    static inline const QString kHeightKey = QStringLiteral("Window/height");
    static inline const QString kMaximizedKey = QStringLiteral("Window/maximized");

    // How long the window waits for the size after it has been built.
    static constexpr std::chrono::milliseconds kReadPatience{16};
    // How long after the last change of size or state the size is stored, so that a crash
    // keeps it.
    static constexpr std::chrono::milliseconds kSettleTime{1000};

    // Starts reading the preference file. Call before the window is built.
    static void startReading(PreferenceStore &store);
    // Gives the hidden window the size kept for it, or its own (the default) fitted to its
    // screen, and shows it; from then on keeps its size in the file, for as long as the window
    // lives.
    static void place(QWindow *window, PreferenceStore &store);

private:
    // The normal size of the window, and whether it is maximised over it.
    struct Placement
    {
        QSize size;
        bool maximized = false;
        friend bool operator==(const Placement &, const Placement &) = default;
    };

    WindowPlacement(QWindow *window, PreferenceStore &store, Placement opening);

    // Stores the size as the window is asked to close, before the window decides whether it
    // waits for the saves under way.
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Takes in the window's state, and its size while it is in its normal state (as QWidget
    // keeps its normal geometry); nothing while it is minimised or full screen.
    void follow();
    // Stores what follow() took in, when it differs from what was stored or opened at.
    void save();

    QWindow *m_window;
    QPointer<PreferenceStore> m_store;
    Placement m_current;
    Placement m_stored;
    // A window that opened maximised has never been shown at its normal size, which not every
    // platform then remembers (Qt's offscreen one does not).
    bool m_normalSizeUnshown;
    QTimer m_settle;
};
