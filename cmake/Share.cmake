# Lays out build/share/lettaro, where the programs find their content and fonts. These are links, so an edited table
# needs no build. A folder that generates files into it calls lettaro_share(TARGET).
file(REMOVE_RECURSE ${LETTARO_SHARE}/qml)
file(MAKE_DIRECTORY ${LETTARO_SHARE}/fonts ${LETTARO_SHARE}/qml)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${LETTARO_SHARE}/content SYMBOLIC)

foreach(font quicksand/Quicksand-Bold.ttf quicksand/Quicksand-Medium.ttf noto/NotoColorEmoji.ttf)
    cmake_path(GET font FILENAME name)
    if(NOT EXISTS /usr/share/fonts/truetype/${font})
        message(FATAL_ERROR "The font ${name} is not installed: see packages.txt.")
    endif()
    file(CREATE_LINK /usr/share/fonts/truetype/${font} ${LETTARO_SHARE}/fonts/${name} SYMBOLIC)
endforeach()

# The kit (src/engine and src/ui) is the module Lettaro; every other QML file is a template, of the module Templates.
# Both are compiled at build time into the programs that link the engine and load from the programs' resources, so
# that opening a screen neither compiles nor links a template; index.txt lists where each template came from.
set(kit "")
set(templates "")
set(index "")
# Templates under tests/ are for tests alone; they are listed as "../tests/...".
file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src src/*.qml)
file(GLOB_RECURSE test_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src tests/*.qml)
foreach(file IN LISTS files test_files)
    cmake_path(GET file STEM name)
    if(DEFINED seen_${name})
        message(FATAL_ERROR "src/${file} and src/${seen_${name}} have the same name: rename one.")
    endif()
    set(seen_${name} ${file})
    set(module Templates)
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${PROJECT_SOURCE_DIR}/src NORMALIZE OUTPUT_VARIABLE source)
    if(file MATCHES "^(engine|ui)/")
        set(module Lettaro)
        list(APPEND kit ${source})
    else()
        list(APPEND templates ${source})
    endif()
    set_source_files_properties(${source} PROPERTIES QT_RESOURCE_ALIAS ${name}.qml)
    if(name STREQUAL Theme)
        set_source_files_properties(${source} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
    endif()
    string(APPEND index "${module} ${file}\n")
endforeach()
file(WRITE ${LETTARO_SHARE}/qml/index.txt "${index}")

set(QT_QML_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml)
foreach(module Lettaro Templates)
    string(TOLOWER qml_${module} target)
    qt_add_library(${target} STATIC)
    if(module STREQUAL Lettaro)
        set(sources ${kit})
    else()
        set(sources ${templates})
    endif()
    qt_add_qml_module(${target} URI ${module} VERSION 1.0 RESOURCE_PREFIX /qt/qml IMPORT_PATH ${QT_QML_OUTPUT_DIRECTORY}
        QML_FILES ${sources} NO_PLUGIN NO_GENERATE_QMLTYPES NO_LINT NO_IMPORT_SCAN)
    # As bytecode only: compiled to C++, the bindings took a few milliseconds off the shop and tiles views but put
    # the settings slide's opening over its frame.
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    # The generated code is Qt's, not ours: its warnings are not ours to fix.
    target_compile_options(${target} PRIVATE -w)
    # Every compiled template is kept whole in the programs: from Qt 6.5 they lie in the archive itself, which
    # nothing refers to by name, so the linker would leave them out and each template would compile at run time.
    target_link_libraries(engine_library INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}>")
endforeach()

get_property(generators GLOBAL PROPERTY LETTARO_SHARE_TARGETS)
add_custom_target(share ALL DEPENDS ${generators})
