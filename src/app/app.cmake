target_sources(tavorin_lib PRIVATE
    app/routetable.h app/routetable.cpp
    app/startup.h app/startup.cpp
)
qt_target_qml_sources(tavorin_lib QML_FILES
    app/MyApp.qml
    app/Navigator.qml
)
