#include "startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>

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
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tavorin"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.tavorin.Tavorin"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    // Material's own face, for plain texts as much as for controls.
    QFont font(QStringLiteral("Roboto"));
    font.setPixelSize(14);
    QGuiApplication::setFont(font);
}

void prepareEngine(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
}

bool loadMainWindow(QQmlApplicationEngine &engine)
{
    prepareEngine(engine);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tavorin/app/MyApp.qml")));
    return !engine.rootObjects().isEmpty();
}

} // namespace tavorin
