target_sources(tavorin_lib PRIVATE
    progress/preferencefile.h progress/preferencefile.cpp
    progress/preferencestore.h progress/preferencestore.cpp
    progress/progresstracker.h progress/progresstracker.cpp
)
