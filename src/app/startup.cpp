// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "startup.h"

#include "commandline.h"
#include "preferencestore.h"
#include "services.h"
#include "windowplacement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtQml/qqmlextensionplugin.h>

// Tavorin's QML modules are static plugins, linked into every program that starts Tavorin.
Q_IMPORT_QML_PLUGIN(TavorinUiRenderPlugin)
Q_IMPORT_QML_PLUGIN(TavorinUiAccessPlugin)
Q_IMPORT_QML_PLUGIN(TavorinUiPlugin)
Q_IMPORT_QML_PLUGIN(TavorinHomePlugin)
Q_IMPORT_QML_PLUGIN(TavorinLearningPlugin)
Q_IMPORT_QML_PLUGIN(TavorinPracticePlugin)
Q_IMPORT_QML_PLUGIN(TavorinHistoryPlugin)
Q_IMPORT_QML_PLUGIN(TavorinChartPlugin)
Q_IMPORT_QML_PLUGIN(TavorinAppPlugin)

namespace tavorin {

namespace {

// A render node under /dev/dri means a GPU driver is there to use. Without one, Qt Quick would
// fall back to an OpenGL emulation that costs far more at start-up than the software renderer.
bool hasRenderDevice()
{
    const QDir dri(QStringLiteral("/dev/dri"));
    return !dri.entryList({QStringLiteral("renderD*")}, QDir::System).isEmpty();
}

} // namespace

void prepareGraphics()
{
    // An explicit choice by the user or the platform always wins.
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") ||
        qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        return;
    if (!hasRenderDevice())
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

void configureApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tavorin"));
    QCoreApplication::setApplicationName(QStringLiteral("Tavorin"));
    QCoreApplication::setApplicationVersion(version());
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tavorin"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.tavorin.Tavorin"));
    // X11 docks and task bars show the window's own icon where they match no desktop entry.
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tavorin.svg")));
    // Until the language is chosen: Language makes it the default locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    // Material's own face, for plain texts as much as for controls; Arabic, which Roboto lacks,
    // in DejaVu Sans.
    QFont font(QStringLiteral("Roboto"));
    font.setFamilies({QStringLiteral("Roboto"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(14);
    QGuiApplication::setFont(font);
}

void prepareEngine(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    Services::current().language().watch(&engine);
}

bool loadMainWindow(QQmlApplicationEngine &engine)
{
    prepareEngine(engine);
    // The size the learner left the window at is read while it is built, which is shown once it
    // has that size (see WindowPlacement).
    PreferenceStore &store = Services::current().store();
    WindowPlacement::startReading(store);
    engine.setInitialProperties({{QStringLiteral("visible"), false}});
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tavorin/App/MainWindow.qml")));
    // The engine's first load gives it a file selector, which looks for variants of every file
    // a URL names (+selector folders) through all the modules' resources: a sixth of opening the
    // chart. Tavorin has no variants.
    const QList<QQmlAbstractUrlInterceptor *> interceptors = engine.urlInterceptors();
    for (QQmlAbstractUrlInterceptor *interceptor : interceptors)
        engine.removeUrlInterceptor(interceptor);
    // Before the window shows: a language chosen on the home screen is spoken from the start.
    Services::current().language().restoreChoice();
    auto *window = engine.rootObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return false;
    WindowPlacement::place(window, store);
    return true;
}

} // namespace tavorin
