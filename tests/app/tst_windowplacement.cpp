// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "persistence/progresstesting.h"
#include "preferencefile.h"
#include "preferencestore.h"
#include "services.h"
#include "startup.h"
#include "support/testenvironment.h"
#include "windowplacement.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLockFile>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace tavorin::test;

namespace {

// The tests' screen: wider than the window's default 1280 x 720 and lower, so that a size fitted
// to it shows on both sides.
const QSize kScreen(1600, 700);
const QSize kDefaultFitted(1280, 700);

// Tavorin's window as it opens, or null.
QQuickWindow *open(QQmlApplicationEngine &engine)
{
    return tavorin::test::openMainWindow(engine).window;
}

// As Tavorin quits and starts again: the saves under way land, and the next run reads the file.
void restart()
{
    tavorin::test::restartStore();
}

} // namespace

// Tavorin's window reopens at the size it was closed at, read from and written to the preference
// file on disk, in real windows.
class TestWindowPlacement : public QObject
{
    Q_OBJECT

    const QString m_path = preferencefile::defaultPath();

    // The window's values in the file on disk.
    QStringList stored() const
    {
        const std::atomic_bool abandoned = false;
        const QHash<QString, QString> texts = preferencefile::read(m_path, abandoned).values;
        return {texts.value(WindowPlacement::kWidthKey), texts.value(WindowPlacement::kHeightKey),
                texts.value(WindowPlacement::kMaximizedKey)};
    }

private slots:
    void init()
    {
        restart();
        QFile::remove(m_path);
    }

    void cleanup() { restart(); }

    // The window carries Tavorin's icon, drawn from its SVG, for the desktops that show the
    // window's own; and its own colour is the backdrop's lower green, so that the edge a resize
    // uncovers before the backdrop follows is not white.
    void windowHasTavorinsIconAndGround()
    {
        QQmlApplicationEngine engine;
        QQuickWindow *window = open(engine);
        QVERIFY(window);
        QCOMPARE(window->color().name(), u"#06840e"_s);
        const QImage icon = window->icon().pixmap(QSize(64, 64)).toImage();
        QCOMPARE(icon.size(), QSize(64, 64));
        // Drawn: the backdrop's pale green top and its deep green foot.
        const QColor top = icon.pixelColor(32, 8);
        const QColor foot = icon.pixelColor(32, 56);
        QVERIFY2(top.alpha() == 255 && top.lightness() > 180 && top.green() > top.red(),
                 qPrintable(top.name()));
        QVERIFY2(foot.alpha() == 255 && foot.green() > 2 * foot.red(), qPrintable(foot.name()));
    }

    void reopensAsItWasClosed_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("maximized");
        QTest::newRow("resized") << QSize(900, 690) << false;
        QTest::newRow("maximised") << QSize(900, 690) << true;
    }

    // A maximised window keeps the size under it, which it returns to when un-maximised.
    void reopensAsItWasClosed()
    {
        QFETCH(QSize, size);
        QFETCH(bool, maximized);
        const QWindow::Visibility visibility = maximized ? QWindow::Maximized : QWindow::Windowed;
        {
            QQmlApplicationEngine engine;
            QQuickWindow *window = open(engine);
            QVERIFY(window);
            // As a learner drags the window's edge, and then maximises it.
            QSignalSpy resized(window, &QWindow::widthChanged);
            window->resize(size);
            QVERIFY(resized.wait());
            if (maximized)
                window->showMaximized();
            QTRY_COMPARE(window->visibility(), visibility);
            window->close();
        }
        restart();
        QCOMPARE(stored(),
                 (QStringList{QString::number(size.width()), QString::number(size.height()),
                              maximized ? u"true"_s : u"false"_s}));

        QQmlApplicationEngine engine;
        QQuickWindow *window = open(engine);
        QVERIFY(window);
        QCOMPARE(window->visibility(), visibility);
        if (maximized) {
            QCOMPARE(window->frameGeometry().size(), kScreen);
            window->showNormal();
        }
        QTRY_COMPARE(window->size(), size);
    }

    void opensFittedToTheScreen_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("maximized");
        QTest::newRow("larger than the screen")
            << QByteArray("width=4000\nheight=3000\n") << kScreen << false;
        QTest::newRow("wider than the screen")
            << QByteArray("width=2000\nheight=690\n") << QSize(1600, 690) << false;
        QTest::newRow("maximised and larger")
            << QByteArray("width=4000\nheight=690\nmaximized=true\n") << QSize(1600, 690) << true;
        QTest::newRow("below the minimum")
            << QByteArray("width=300\nheight=500\n") << QSize(400, 680) << false;
        QTest::newRow("nothing stored") << QByteArray() << kDefaultFitted << false;
        QTest::newRow("no height") << QByteArray("width=900\n") << kDefaultFitted << false;
        QTest::newRow("words") << QByteArray("width=wide\nheight=tall\n") << kDefaultFitted
                               << false;
        QTest::newRow("a unit") << QByteArray("width=900px\nheight=690\n") << kDefaultFitted
                                << false;
        QTest::newRow("negative") << QByteArray("width=-900\nheight=690\n") << kDefaultFitted
                                  << false;
        QTest::newRow("zero") << QByteArray("width=0\nheight=0\n") << kDefaultFitted << false;
        QTest::newRow("beyond any window")
            << QByteArray("width=99999999\nheight=690\n") << kDefaultFitted << false;
        QTest::newRow("beyond any number")
            << QByteArray("width=99999999999999999999\nheight=690\n") << kDefaultFitted << false;
        QTest::newRow("maximised, in other words")
            << QByteArray("width=900\nheight=690\nmaximized=perhaps\n") << QSize(900, 690) << false;
    }

    // Missing or unusable values give the default size, fitted to the screen too. A window
    // closed as it opened leaves the file as it was.
    void opensFittedToTheScreen()
    {
        QFETCH(QByteArray, file);
        QFETCH(QSize, size);
        QFETCH(bool, maximized);
        const QByteArray content = "[Window]\n" + file;
        QVERIFY(QDir().mkpath(QFileInfo(m_path).path()));
        QVERIFY(writeFile(m_path, content));

        QQmlApplicationEngine engine;
        QQuickWindow *window = open(engine);
        QVERIFY(window);
        QCOMPARE(window->visibility(), maximized ? QWindow::Maximized : QWindow::Windowed);
        if (maximized)
            window->showNormal();
        QTRY_COMPARE(window->size(), size);
        if (maximized)
            window->showMaximized();
        window->close();
        restart();
        QCOMPARE(contentOf(m_path), content);
    }

    // A crash loses no more than the last second: the size is stored once the learner stops
    // resizing, and while maximised the size under it stays.
    void storesTheSizeOnceItSettles()
    {
        QQmlApplicationEngine engine;
        QQuickWindow *window = open(engine);
        QVERIFY(window);
        window->resize(1000, 690);
        QTRY_COMPARE_WITH_TIMEOUT(stored(), (QStringList{u"1000"_s, u"690"_s, u"false"_s}), 3000);
        window->showMaximized();
        QTRY_COMPARE_WITH_TIMEOUT(stored(), (QStringList{u"1000"_s, u"690"_s, u"true"_s}), 3000);
    }

    void opensAtOnceWhileTheFileIsLocked_data()
    {
        QTest::addColumn<QSize>("resizeTo");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("left as it opened") << QSize() << QStringList{u"900"_s, u"690"_s, {}};
        QTest::newRow("resized") << QSize(1000, 690)
                                 << QStringList{u"1000"_s, u"690"_s, u"false"_s};
    }

    // Another program holds the file's lock: the window opens at its default size without
    // waiting, and the size stored stays unless the learner changes it.
    void opensAtOnceWhileTheFileIsLocked()
    {
        QFETCH(QSize, resizeTo);
        QFETCH(QStringList, kept);
        QVERIFY(QDir().mkpath(QFileInfo(m_path).path()));
        QVERIFY(writeFile(m_path, "[Window]\nwidth=900\nheight=690\n"));
        QLockFile otherProgram(m_path + QStringLiteral(".lock"));
        QVERIFY(otherProgram.lock());
        {
            QQmlApplicationEngine engine;
            QQuickWindow *window = open(engine);
            QVERIFY(window);
            QVERIFY(!tavorin::test::currentStore().loadWithin({}));
            QCOMPARE(window->size(), kDefaultFitted);
            if (resizeTo.isValid())
                window->resize(resizeTo);
            window->close();
        }
        otherProgram.unlock();
        restart();
        QCOMPARE(stored(), kept);
    }

    // The size set just before closing lands on disk through Tavorin's own way of quitting.
    void storesTheSizeOnQuitting()
    {
        QQmlApplicationEngine engine;
        QQuickWindow *window = open(engine);
        QVERIFY(window);
        window->resize(1100, 690);
        QTimer::singleShot(0, window, &QWindow::close);
        QTimer::singleShot(10000, qApp, &QCoreApplication::quit); // should it never close
        QCOMPARE(QGuiApplication::exec(), 0);
        QCOMPARE(stored(), (QStringList{u"1100"_s, u"690"_s, u"false"_s}));
    }
};

int main(int argc, char *argv[])
{
    prepareEnvironment(kScreen);
    QGuiApplication app(argc, argv);
    tavorin::configureApplication();
    TestServices services;
    TestWindowPlacement test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowplacement.moc"
