target_sources(tavorin_lib PRIVATE
    progress/preferencefile.h progress/preferencefile.cpp
    progress/preferencestore.h progress/preferencestore.cpp
    progress/progresstracker.h progress/progresstracker.cpp
    progress/savestatus.h progress/savestatus.cpp
)
qt_target_qml_sources(tavorin_lib QML_FILES
    progress/SaveNotice.qml
)
