// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

// Tavorin's menus and dialogs under the software renderer, which Tavorin uses where there is no
// GPU: each draws its own white surface under its content, not the dimmed screen. (A shader
// effect, such as Material's menu background, is left out by that renderer.)
#include "startup.h"
#include "support/testenvironment.h"

#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

class TestSoftwarePopups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const tavorin::test::MainWindow opened =
            tavorin::test::openMainWindow(m_engine, {1280, 720});
        QVERIFY(opened);
        m_window = opened.window;
        m_navigator = opened.navigator;
        QCOMPARE(m_window->rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
    }

    // Opened by the button that opens it, as a learner does, or by the screen's own call where the
    // button takes more to reach (a locked section of the history); the parts are the menu's
    // entries (by object name), or the dialog (by its id on the screen).
    void popupsDrawTheirSurface_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QSize>("size");

        const QStringList languages{"language_system", "language_en", "language_de",
                                    "language_fr",     "language_es", "language_pt_BR",
                                    "language_it",     "language_ar"};
        QTest::newRow("language menu") << "home"
                                       << "languageButton" << languages << QSize(1280, 720);
        QTest::newRow("language menu, narrow") << "home"
                                               << "languageButton" << languages << QSize(400, 680);
        QTest::newRow("about dialog")
            << "home"
            << "aboutButton" << QStringList{"aboutLoader.item"} << QSize(1280, 720);
        QTest::newRow("locked section dialog")
            << "history"
            << "_showLockedMessage(4)" << QStringList{"lockedDialog"} << QSize(400, 680);
    }
    void popupsDrawTheirSurface()
    {
        QFETCH(QString, route);
        QFETCH(QString, button);
        QFETCH(QStringList, parts);
        QFETCH(QSize, size);

        m_window->resize(size);
        QTRY_COMPARE(m_window->contentItem()->size(), QSizeF(size));
        QVERIFY(tavorin::test::startOver(m_navigator, route));
        QVERIFY(tavorin::test::waitUntilStill(m_navigator));
        if (button.endsWith(u')')) {
            tavorin::test::evaluate(screen(), button);
        } else {
            QQuickItem *opener = tavorin::test::findItem(screen(), button);
            QVERIFY(opener);
            QTest::mouseClick(m_window, Qt::LeftButton, {},
                              opener->mapToScene(opener->boundingRect().center()).toPoint());
        }
        QVERIFY(tavorin::test::waitUntilStill(m_navigator));
        QTest::qWait(50); // the popup's own opening transition

        const QImage picture = m_window->grabWindow();
        for (const QString &name : parts) {
            QQuickItem *part = tavorin::test::findItem(m_window->contentItem(), name);
            // A dialog is a popup, not an item, named by its id: its card is its background.
            if (!part) {
                const auto *popup = tavorin::test::evaluate(screen(), name).value<QObject *>();
                QVERIFY2(popup, qPrintable(name));
                part = popup->property("background").value<QQuickItem *>();
            }
            QVERIFY2(part, qPrintable(name));
            const QRectF area = part->mapRectToScene(part->boundingRect());
            QVERIFY2(!area.isEmpty(), qPrintable(name));
            QCOMPARE(QColor(tavorin::test::groundOf(picture, area.toAlignedRect())).name(),
                     QStringLiteral("#ffffff"));
        }
        QTest::keyClick(m_window, Qt::Key_Escape);
        QVERIFY(tavorin::test::waitUntilStill(m_navigator));
    }

private:
    QQuickItem *screen() const
    {
        return m_navigator->property("currentItem").value<QQuickItem *>();
    }

    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_navigator = nullptr;
};

int main(int argc, char *argv[])
{
    // As startup.cpp chooses where there is no render node; before the application exists.
    qputenv("QT_QUICK_BACKEND", "software");
    tavorin::test::prepareEnvironment();
    QGuiApplication app(argc, argv);
    tavorin::configureApplication();
    tavorin::test::speedUpAnimations();
    tavorin::test::TestServices services;
    TestSoftwarePopups test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_softwarepopups.moc"
