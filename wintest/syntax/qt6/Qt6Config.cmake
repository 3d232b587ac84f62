# Qt 6 for a MinGW build that is compiled and never linked: Debian's headers and host tools, no
# libraries (Debian has no Qt for mingw-w64). The targets and functions the program's CMake files
# use, carrying what Qt's own package gives a MinGW build: the platform definitions and include
# folder (Qt's QtBuild.cmake and QtFlagHandlingHelpers.cmake), QT_NEEDS_QMAIN for a WIN32
# executable (its EntryPoint module), QT_NO_DEBUG outside Debug (Qt6CoreConfigExtras.cmake).
# Debian's configuration headers serve as they are: the headers take their Windows paths from
# the compiler's _WIN32, and what the Linux configuration enables beyond a Windows one (xcb,
# egl, reduce-relocations) only declares Linux native interfaces or is checked on ELF alone.
include(${CMAKE_CURRENT_LIST_DIR}/headers.cmake)

if(NOT TARGET Qt6::Core)
    add_library(Qt6::Platform INTERFACE IMPORTED)
    set_target_properties(Qt6::Platform PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES "${QT6_MKSPECS}/win32-g++;${QT6_HEADERS}"
        INTERFACE_COMPILE_DEFINITIONS
            "WIN32;_ENABLE_EXTENDED_ALIGNED_STORAGE;WIN64;_WIN64;MINGW_HAS_SECURE_API=1;UNICODE;_UNICODE"
        INTERFACE_COMPILE_FEATURES cxx_std_17)

    # Module, its definition, the modules it uses.
    foreach(module IN ITEMS "Core;QT_CORE_LIB;Platform" "Gui;QT_GUI_LIB;Core"
                            "Widgets;QT_WIDGETS_LIB;Gui" "Test;QT_TESTLIB_LIB;Core")
        list(POP_FRONT module name definition uses)
        add_library(Qt6::${name} INTERFACE IMPORTED)
        set_target_properties(Qt6::${name} PROPERTIES
            INTERFACE_INCLUDE_DIRECTORIES ${QT6_HEADERS}/Qt${name}
            INTERFACE_COMPILE_DEFINITIONS ${definition}
            INTERFACE_LINK_LIBRARIES Qt6::${uses}
            INTERFACE_QT_MAJOR_VERSION 6)
    endforeach()
    set_property(TARGET Qt6::Core APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS
        "$<$<NOT:$<CONFIG:Debug>>:QT_NO_DEBUG>"
        "$<$<AND:$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>,$<BOOL:$<TARGET_PROPERTY:WIN32_EXECUTABLE>>>:QT_NEEDS_QMAIN>")

    # The translation tools run on the host; their .qm files are data like any resource.
    add_library(Qt6::LinguistTools INTERFACE IMPORTED)

    # moc and uic write the same source for every platform.
    foreach(tool IN ITEMS moc uic)
        add_executable(Qt6::${tool} IMPORTED)
        set_target_properties(Qt6::${tool} PROPERTIES IMPORTED_LOCATION ${QT6_LIBEXEC}/${tool})
    endforeach()
endif()

string(REPLACE "." ";" _qt6Version ${QT6_HEADERS_VERSION})
list(GET _qt6Version 0 Qt6Core_VERSION_MAJOR)
list(GET _qt6Version 1 Qt6Core_VERSION_MINOR)

foreach(component IN LISTS Qt6_FIND_COMPONENTS)
    if(TARGET Qt6::${component})
        set(Qt6_${component}_FOUND TRUE)
    else()
        set(Qt6_${component}_FOUND FALSE)
        if(Qt6_FIND_REQUIRED_${component})
            set(Qt6_FOUND FALSE)
            set(Qt6_NOT_FOUND_MESSAGE "Qt6${component} is not offered for the Windows check")
        endif()
    endif()
endforeach()

macro(qt_standard_project_setup)
    set(CMAKE_AUTOMOC ON)
    set(CMAKE_AUTOUIC ON)
endmacro()

function(qt_add_executable target)
    add_executable(${ARGV})
endfunction()

# Compiled resources are data, the same for every platform.
function(qt_add_resources)
endfunction()

function(qt_add_lrelease)
endfunction()
