// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "startup.h"
#include "support/testenvironment.h"

#include <QElapsedTimer>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtGui/private/qfont_p.h>

// Once a screen has settled, the window draws nothing more until something changes: no frame
// for animations nobody sees. Counted in the app's own window, as the renderer delivers frames.
class TestQuietScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const tavorin::test::MainWindow opened = tavorin::test::openMainWindow(m_engine);
        QVERIFY(opened);
        m_window = opened.window;
        m_navigator = opened.navigator;
        connect(m_window, &QQuickWindow::frameSwapped, this, [this] { ++m_frames; });
    }

    void cleanup()
    {
        while (m_navigator->property("depth").toInt() > 1) {
            QMetaObject::invokeMethod(m_navigator, "popScreen", Q_ARG(QQuickItem *, screen()));
            QTRY_VERIFY(!m_navigator->property("busy").toBool());
        }
        m_window->resize(1280, 720);
        settle();
    }

    void quietOnceSettled_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("press"); // a button on the screen to press first, if any
        const QStringList routes{
            "home",
            "learning",
            "practice",
            "history",
            "chart",
            "learning_binary_to_decimal",
            "learning_decimal_to_binary",
            "learning_text_to_binary",
            "learning_binary_to_text",
            "practice_binary_to_decimal",
            "practice_decimal_to_binary",
            "practice_text_to_binary",
            "practice_binary_to_text",
        };
        for (const QString &route : routes)
            QTest::newRow(qPrintable(route)) << route << QString();
        QTest::newRow("history reader") << "history"
                                        << "sectionCard1";
        QTest::newRow("lesson, next page") << "learning_binary_to_decimal"
                                           << "nextButton";
    }
    void quietOnceSettled()
    {
        QFETCH(QString, route);
        QFETCH(QString, press);
        if (route != QLatin1String("home"))
            QMetaObject::invokeMethod(m_navigator, "pushNamed", Q_ARG(QString, route));
        settle();
        if (!press.isEmpty()) {
            QObject *button = tavorin::test::findItem(screen(), press);
            QVERIFY(button);
            QMetaObject::invokeMethod(button, "clicked");
            // A lesson's page changes when the turn arrives; then its dots move and the page
            // after it is built, which settle() waits for.
            if (const auto *lesson = screen()->property("lessonState").value<QObject *>())
                QTRY_COMPARE(lesson->property("currentPage").toInt(), 1);
            settle();
        }
        QCOMPARE(framesWithin(kQuietMs), 0);
        if (!press.isEmpty())
            return; // a page view off its first page realigns on a resize, for its turn's 300 ms

        m_frames = 0;
        m_window->resize(1920, 1080);
        QTRY_VERIFY(m_frames > 0);
        settle();
        QCOMPARE(framesWithin(kQuietMs), 0);
    }

    void quietAfterATabSwitch()
    {
        QMetaObject::invokeMethod(m_navigator, "pushNamed", Q_ARG(QString, "chart"));
        settle();
        QObject *tabs = screen()->findChild<QObject *>(QStringLiteral("chartTabBar"));
        QVERIFY(tabs);
        tabs->setProperty("currentIndex", 2);
        settle();
        QCOMPARE(framesWithin(kQuietMs), 0);
    }

    // A screen opened again, long after, finds the fonts it was drawn with still loaded: a face
    // loaded afresh is a good part of building a screen. Qt reports each font it has to look up
    // anew under this category; it lets go of the faces nothing holds when its cache, grown over
    // its size, is swept, which its own timer does ten seconds on. The sweep is sent here at once.
    void screenOpenedAgainLoadsNoFont()
    {
        const QStringList routes{"chart", "learning_binary_to_decimal",
                                 "practice_decimal_to_binary"};
        for (const QString &route : routes)
            openAndClose(route);
        QTimerEvent sweep(0);
        QCoreApplication::sendEvent(QFontCache::instance(), &sweep);
        s_fontLookups = 0;
        QLoggingCategory::setFilterRules(QStringLiteral("qt.text.font.match.debug=true"));
        s_previousHandler = qInstallMessageHandler(countFontLookups);
        for (const QString &route : routes)
            openAndClose(route);
        const int onScreens = s_fontLookups;
        // The count sees a lookup when there is one: a face at a size nothing has used before
        // is looked up anew. Should Qt stop reporting lookups this way, this fails.
        QFont unused(QStringLiteral("DejaVu Serif"));
        unused.setPixelSize(97);
        static_cast<void>(QFontMetrics(unused).height());
        const int ofAnUnusedFace = s_fontLookups - onScreens;
        qInstallMessageHandler(s_previousHandler);
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(onScreens, 0);
        QVERIFY2(ofAnUnusedFace > 0, "no lookup counted for a face never used before");
    }

private:
    // Five seconds of the app's time, with animations sped up: longer than any of its animations.
    static constexpr int kQuietMs = 100;

    static void countFontLookups(QtMsgType type, const QMessageLogContext &context,
                                 const QString &message)
    {
        if (qstrcmp(context.category, "qt.text.font.match") != 0)
            s_previousHandler(type, context, message);
        else if (message.startsWith(QLatin1String("QFontDatabasePrivate::match")))
            ++s_fontLookups;
    }

    void openAndClose(const QString &route)
    {
        QMetaObject::invokeMethod(m_navigator, "pushNamed", Q_ARG(QString, route));
        settle();
        QMetaObject::invokeMethod(m_navigator, "popScreen", Q_ARG(QQuickItem *, screen()));
        settle();
    }

    QQuickItem *screen() const
    {
        return m_navigator->property("currentItem").value<QQuickItem *>();
    }

    // The screen at rest (no transition, animation or part still being built), drawn as it is,
    // with no frame asked for, so nothing is left to draw.
    void settle() { QVERIFY(tavorin::test::waitUntilStill(m_navigator)); }

    int framesWithin(int milliseconds)
    {
        m_frames = 0;
        QTest::qWait(milliseconds);
        return m_frames;
    }

    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_navigator = nullptr;
    int m_frames = 0;
    static inline int s_fontLookups = 0;
    static inline QtMessageHandler s_previousHandler = nullptr;
};

TAVORIN_TEST_MAIN(TestQuietScreens)

#include "tst_quietscreens.moc"
