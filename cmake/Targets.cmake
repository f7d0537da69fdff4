# The few commands that every folder's CMakeLists.txt is written in. Sources are found, not listed: a folder's
# target takes every .cpp and .h below it, except in subfolders that have a CMakeLists.txt of their own.

# Adds every folder below the given ones that has a CMakeLists.txt.
function(lettaro_add_folders)
    foreach(top IN LISTS ARGN)
        file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${top}/CMakeLists.txt)
        list(TRANSFORM lists REPLACE "/CMakeLists.txt$" "")
        set_property(GLOBAL APPEND PROPERTY LETTARO_FOLDERS ${lists})
    endforeach()
    get_property(folders GLOBAL PROPERTY LETTARO_FOLDERS)
    foreach(folder IN LISTS folders)
        add_subdirectory(${folder})
    endforeach()
endfunction()

function(_lettaro_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    get_property(folders GLOBAL PROPERTY LETTARO_FOLDERS)
    foreach(folder IN LISTS folders)
        if(folder MATCHES "^${CMAKE_CURRENT_SOURCE_DIR}/")
            list(FILTER sources EXCLUDE REGEX "^${folder}/")
        endif()
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# One precompiled header serves every target, so all are compiled with the same Qt settings. It is made of system
# headers alone, which keeps it, and so every object, the same from one checkout to the next.
function(lettaro_precompile)
    set(flags -std=c++20 -fPIC -ffp-contract=off -DQT_NO_DEBUG)
    foreach(module Core Gui Network Qml QmlIntegration QmlModels OpenGL Quick Svg)
        get_target_property(folders Qt6::${module} INTERFACE_INCLUDE_DIRECTORIES)
        list(FILTER folders EXCLUDE REGEX "[$>]")
        list(TRANSFORM folders PREPEND -isystem)
        list(APPEND flags ${folders})
    endforeach()
    list(REMOVE_DUPLICATES flags)

    set(headers algorithm chrono cmath coroutine functional map memory optional ranges span stdexcept variant vector
        QColor QDateTime QDir QEasingCurve QFile QHash QImage QMap QPointer QQmlListProperty QQuickItem
        QRegularExpression QSet QStringList QUrl)
    list(TRANSFORM headers PREPEND -include)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
    separate_arguments(type_flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}}")

    # Made from an empty file of its own rather than /dev/null: a compiler cache that reads every included file
    # turns away a header that is not a regular file, and with it every file compiled with it.
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/common.h CONTENT "// The common headers, which the flags include.\n")
    set(header ${CMAKE_BINARY_DIR}/common.pch)
    add_custom_command(OUTPUT ${header} DEPENDS ${CMAKE_CXX_COMPILER} $<TARGET_FILE:Qt6::Quick>
        COMMAND ${CMAKE_CXX_COMPILER} ${type_flags} ${flags} ${headers} -fpch-instantiate-templates
                -Xclang -fno-pch-timestamp -ffile-compilation-dir=. -x c++-header common.h -o common.pch
        COMMENT "Precompiling the common headers" VERBATIM)
    add_custom_target(precompiled DEPENDS ${header})
    set(LETTARO_COMPILE_FLAGS ${flags} PARENT_SCOPE)
endfunction()

function(_lettaro_compile target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "OPTIMISED" "" "")
    target_compile_options(${target} PRIVATE ${LETTARO_COMPILE_FLAGS})
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF AUTOMOC_PATH_PREFIX ON)
    # moc runs again only when a header it has seen changes, so a new source file makes it forget its last run.
    get_target_property(listed ${target} SOURCES)
    string(JOIN "\n" listed ${listed})
    set(record ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
    if(EXISTS ${record})
        file(READ ${record} before)
    endif()
    if(NOT "${before}" STREQUAL "${listed}")
        file(WRITE ${record} "${listed}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
    target_link_libraries(${target} PRIVATE Qt6::Core)
    if(arg_OPTIMISED AND NOT CMAKE_BUILD_TYPE STREQUAL Release)
        target_compile_options(${target} PRIVATE -O2)
    else()
        target_compile_options(${target} PRIVATE "SHELL:-include-pch common.pch" "SHELL:-Xclang -fno-pch-timestamp")
        add_dependencies(${target} precompiled)
        get_target_property(sources ${target} SOURCES)
        set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${CMAKE_BINARY_DIR}/common.pch)
    endif()
endfunction()

# lettaro_library(NAME [USES our libraries...] [LINKS outside libraries...] [OPTIMISED])
# It may include what it USES, and what those use. OPTIMISED is for hot loops: -O2 in every build type.
function(lettaro_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "OPTIMISED" "" "USES;LINKS")
    _lettaro_sources(sources)
    list(FILTER sources EXCLUDE REGEX "/main.cpp$")
    add_library(${name}_objects OBJECT ${sources})
    target_link_libraries(${name}_objects PRIVATE ${arg_LINKS})
    if(arg_OPTIMISED)
        _lettaro_compile(${name}_objects OPTIMISED)
    else()
        _lettaro_compile(${name}_objects)
    endif()

    # Objects, not archives: screens register themselves, and a linker would drop them from an archive.
    list(TRANSFORM arg_USES PREPEND lettaro:: OUTPUT_VARIABLE uses)
    list(TRANSFORM arg_LINKS REPLACE ".+" "$<LINK_ONLY:\\0>")
    add_library(${name}_library INTERFACE)
    add_library(lettaro::${name} ALIAS ${name}_library)
    target_sources(${name}_library INTERFACE $<TARGET_OBJECTS:${name}_objects>)
    target_link_libraries(${name}_library INTERFACE ${uses} ${arg_LINKS})

    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    set_property(GLOBAL APPEND PROPERTY LETTARO_LIBRARIES ${name})
    set_property(GLOBAL PROPERTY LETTARO_FOLDER_${name} ${folder})
    set_property(GLOBAL PROPERTY LETTARO_USES_${name} ${arg_USES})
endfunction()

# lettaro_feature(NAME [LINKS outside libraries...]): may include every client library and every other feature.
function(lettaro_feature name)
    lettaro_library(${name} USES features ${ARGN})
    set_property(GLOBAL APPEND PROPERTY LETTARO_FEATURES ${name})
endfunction()

# Features call each other, so they are linked as one: "features", with every client library.
function(lettaro_link_features)
    get_property(members GLOBAL PROPERTY LETTARO_FEATURES)
    get_property(libraries GLOBAL PROPERTY LETTARO_LIBRARIES)
    foreach(library IN LISTS libraries)
        get_property(folder GLOBAL PROPERTY LETTARO_FOLDER_${library})
        if(folder MATCHES "^(engine|ui|platform|foundation|game|connector|backend|multiplayer)(/|$)")
            list(APPEND members ${library})
        endif()
    endforeach()
    set_property(GLOBAL PROPERTY LETTARO_USES_features ${members})
    list(TRANSFORM members PREPEND lettaro::)
    add_library(features_library INTERFACE)
    add_library(lettaro::features ALIAS features_library)
    target_link_libraries(features_library INTERFACE ${members})
endfunction()

# lettaro_program(NAME [SOURCES files...] [USES ...] [LINKS ...] [OPTIMISED]): build/bin/NAME, from the folder's
# sources unless SOURCES names them.
function(lettaro_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "OPTIMISED" "" "SOURCES;USES;LINKS")
    if(NOT arg_SOURCES)
        _lettaro_sources(arg_SOURCES)
    endif()
    add_executable(${name} ${arg_SOURCES})
    list(TRANSFORM arg_USES PREPEND lettaro::)
    target_link_libraries(${name} PRIVATE ${arg_USES} ${arg_LINKS})
    if(arg_OPTIMISED)
        _lettaro_compile(${name} OPTIMISED)
    else()
        _lettaro_compile(${name})
    endif()
endfunction()

# lettaro_tests(NAME [USES ...] [LINKS ...]): the program NAME_tests. Each test runs in a process of its own.
# A suite named ...Phase holds the steps that a test over several runs starts in processes of their own: they are no
# tests by themselves, so ctest does not list them.
function(lettaro_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;LINKS")
    # The sanitizers' unoptimised build plays a long scenario several times slower.
    set(timeout 600)
    if(CMAKE_BUILD_TYPE STREQUAL "Sanitize")
        set(timeout 2700)
    endif()
    lettaro_program(${name}_tests USES test_main ${arg_USES} LINKS ${arg_LINKS})
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/tools)
    add_dependencies(${name}_tests share)
    gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. TEST_FILTER -*Phase.* DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${timeout})
endfunction()

# Makes every build check that includes follow the USES of the libraries in src.
function(lettaro_check_includes)
    get_property(libraries GLOBAL PROPERTY LETTARO_LIBRARIES)
    set(table "")
    foreach(library IN LISTS libraries)
        set(reached "")
        set(waiting ${library})
        while(waiting)
            list(POP_FRONT waiting next)
            if(NOT next IN_LIST reached)
                list(APPEND reached ${next})
                get_property(uses GLOBAL PROPERTY LETTARO_USES_${next})
                get_property(folder GLOBAL PROPERTY LETTARO_FOLDER_${next})
                list(APPEND waiting ${uses})
                string(APPEND table "${folder} ")
            endif()
        endwhile()
        string(APPEND table "\n")
    endforeach()
    file(WRITE ${CMAKE_BINARY_DIR}/allowed-includes.txt "${table}")
    add_custom_target(includes ALL ${PROJECT_SOURCE_DIR}/tools/check-includes ${CMAKE_BINARY_DIR}/allowed-includes.txt
        COMMENT "Checking that includes point one way")
endfunction()

# lettaro_share(TARGET): TARGET generates files below ${LETTARO_SHARE} that the game needs.
function(lettaro_share target)
    set_property(GLOBAL APPEND PROPERTY LETTARO_SHARE_TARGETS ${target})
endfunction()
