set_source_files_properties(shell/Colors.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
target_sources(tavorin_lib PRIVATE
    shell/binaryformat.h shell/binaryformat.cpp
    shell/binarypatternpainter.h shell/binarypatternpainter.cpp
    shell/cachedimageitem.h shell/cachedimageitem.cpp
    shell/fontkeeper.h shell/fontkeeper.cpp
    shell/imagecache.h shell/imagecache.cpp
    shell/screenreadersupport.h shell/screenreadersupport.cpp
    shell/softshadow.h shell/softshadow.cpp
)
qt_target_qml_sources(tavorin_lib QML_FILES
    shell/Backdrop.qml
    shell/BackArrow.qml
    shell/BackdropPlate.qml
    shell/CardScrollBar.qml
    shell/ElevatedButton.qml
    shell/HomePage.qml
    shell/MaterialIcon.qml
    shell/MenuEntry.qml
    shell/MenuPage.qml
    shell/Colors.qml
    shell/Screen.qml
    shell/ShadowedTitle.qml
)
