# Debian's Qt 6 headers (package qt6-base-dev) and their version.
set(QT6_HEADERS /usr/include/x86_64-linux-gnu/qt6 CACHE PATH "Qt 6 headers")
set(QT6_MKSPECS /usr/lib/x86_64-linux-gnu/qt6/mkspecs CACHE PATH "Qt 6 mkspecs")
set(QT6_LIBEXEC /usr/lib/qt6/libexec CACHE PATH "Qt 6 host tools (moc, uic)")
if(NOT EXISTS ${QT6_HEADERS}/QtCore/qconfig.h)
    message(FATAL_ERROR "No Qt 6 headers in ${QT6_HEADERS} (Debian package qt6-base-dev)")
endif()
file(STRINGS ${QT6_HEADERS}/QtCore/qconfig.h QT6_HEADERS_VERSION
     REGEX "#define QT_VERSION_STR \"[0-9.]+\"")
string(REGEX MATCH "[0-9.]+" QT6_HEADERS_VERSION "${QT6_HEADERS_VERSION}")
