# The editing control's library, built from Debian's source package with our changes
# (platform/codeeditor/qscintilla/, applied by cmake/qscintilla.sh, which every build
# script runs through cmake/bauen.sh). It is compiled with the options of the build
# around it, the sanitizers included. Without a source folder the system's library is
# used as it is.
set(KORVANE_QSCINTILLA_QUELLE "" CACHE PATH
  "Unpacked and changed QScintilla source (cmake/bauen.sh prepares it); empty: the system's library")

if(KORVANE_QSCINTILLA_QUELLE)
  set(q ${KORVANE_QSCINTILLA_QUELLE})
  if(NOT EXISTS ${q}/src/PlatQt.cpp)
    message(FATAL_ERROR "No QScintilla source in ${q}")
  endif()
  # Unpacked anew with other changes: the list of its files is read again.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${q}/.stand)
  file(GLOB qsci_quellen CONFIGURE_DEPENDS
    ${q}/src/*.cpp ${q}/src/*.h ${q}/src/Qsci/*.h
    ${q}/scintilla/src/*.cpp ${q}/scintilla/lexlib/*.cpp ${q}/scintilla/lexers/*.cpp)
  # The one lexer the library's own project leaves out (it needs Lua).
  list(FILTER qsci_quellen EXCLUDE REGEX "/LexLPeg\\.cpp$")
  add_library(qscintilla2_korvane SHARED ${qsci_quellen})
  target_compile_definitions(qscintilla2_korvane
    PRIVATE QSCINTILLA_MAKE_DLL SCINTILLA_QT SCI_LEXER INCLUDE_DEPRECATED_FEATURES
    INTERFACE QSCINTILLA_DLL)
  target_include_directories(qscintilla2_korvane
    PUBLIC ${q}/src
    PRIVATE ${q}/scintilla/include ${q}/scintilla/lexlib ${q}/scintilla/src)
  target_link_libraries(qscintilla2_korvane PUBLIC Qt6::Widgets Qt6::PrintSupport)
  # Its searches with regular expressions run on PCRE2 (regulaere_ausdruecke.patch).
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-8)
  target_link_libraries(qscintilla2_korvane PRIVATE PkgConfig::PCRE2)
  # Foreign code: its warnings are not ours to read.
  target_compile_options(qscintilla2_korvane PRIVATE -w)
  set_target_properties(qscintilla2_korvane PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    LIBRARY_OUTPUT_DIRECTORY ${PROGRAMM_ORDNER})
  add_library(QScintilla::QScintilla ALIAS qscintilla2_korvane)
else()
  # QScintilla ships no CMake package: find it by hand.
  find_path(QSCINTILLA_INCLUDE_DIR Qsci/qsciscintilla.h
    PATHS /usr/include/x86_64-linux-gnu/qt6 /usr/include/qt6 /usr/include/aarch64-linux-gnu/qt6)
  find_library(QSCINTILLA_LIBRARY NAMES qscintilla2_qt6)
  if(NOT QSCINTILLA_INCLUDE_DIR OR NOT QSCINTILLA_LIBRARY)
    message(FATAL_ERROR "QScintilla for Qt 6 not found: configure through cmake/bauen.sh "
      "(build.sh does), which prepares the changed source, or install libqscintilla2-qt6-dev")
  endif()
  add_library(QScintilla::QScintilla UNKNOWN IMPORTED)
  set_target_properties(QScintilla::QScintilla PROPERTIES
    IMPORTED_LOCATION ${QSCINTILLA_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${QSCINTILLA_INCLUDE_DIR}
    INTERFACE_COMPILE_DEFINITIONS QSCINTILLA_DLL)
endif()
