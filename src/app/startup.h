// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

class QGuiApplication;
class QQmlEngine;
class QQmlApplicationEngine;

namespace tavorin {

// Chooses the scene graph backend. Call before the application object exists.
void prepareGraphics();

// Names, locale and style shared by the app, its tests and its tools.
void configureApplication();

// Makes the Tavorin QML module importable by the engine.
void prepareEngine(QQmlEngine &engine);

// Loads the main window on the services of this run (tavorin::Services), which must exist. Returns
// false when it could not be created.
bool loadMainWindow(QQmlApplicationEngine &engine);

} // namespace tavorin
