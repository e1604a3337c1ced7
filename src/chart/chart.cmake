target_sources(tavorin_lib PRIVATE
    chart/chartdata.h chart/chartdata.cpp
    chart/chartmodels.h chart/chartmodels.cpp
    chart/supportpagestate.h chart/supportpagestate.cpp
)
qt_target_qml_sources(tavorin_lib QML_FILES
    chart/SupportPage.qml
    chart/ChartTabButton.qml
    chart/ChartTable.qml
    chart/ChartRow.qml
)
