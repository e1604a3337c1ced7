target_sources(tavorin_lib PRIVATE
    history/historysection.h history/historysection.cpp
    history/historypagestate.h history/historypagestate.cpp
)
qt_target_qml_sources(tavorin_lib QML_FILES
    history/HistoryPage.qml
    history/HistoryDetailPage.qml
    history/LockedSectionDialog.qml
    history/SectionCard.qml
)
