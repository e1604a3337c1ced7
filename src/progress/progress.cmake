# The progress subsystem adds its C++ (target_sources) and QML (qt_target_qml_sources) here.
