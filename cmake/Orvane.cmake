# Off by default: with one header per target a clean build took 88 s against
# 50 s without (8 cores); ccache gives the repeat builds their speed instead.
option(ORVANE_PCH "Precompile the common Qt headers" OFF)
function(orvane_precompile target)
    if(ORVANE_PCH)
        target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch.h)
    endif()
endfunction()

# orvane_add_test(name SOURCES a.cpp ... LIBS lib ... [ENV VAR=value ...] [TIMEOUT s] [SHARDS n])
# SHARDS n: the binary (main from ORVANE_SHARDED_TEST_MAIN, tests/support/TestShards.h)
# becomes the CTest entries name_1of<n> ... name_<n>of<n>, each running its
# share of the test functions, so a slow test runs side by side with itself.
function(orvane_add_test name)
    cmake_parse_arguments(T "" "TIMEOUT;SHARDS" "SOURCES;LIBS;ENV" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} orvane_testsupport Qt6::Test)
    orvane_precompile(${name})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    # The sanitizers make a test several times slower; its bound grows with it.
    if(ORVANE_SANITIZE)
        math(EXPR T_TIMEOUT "${T_TIMEOUT} * 3")
    endif()
    set(environment "QT_QPA_PLATFORM=offscreen;ORVANE_SOURCE_DIR=${PROJECT_SOURCE_DIR};ORVANE_BINARY_DIR=${PROJECT_BINARY_DIR};${ORVANE_TEST_SANITIZER_ENV};${T_ENV}")
    if(T_SHARDS)
        set(entries)
        foreach(k RANGE 1 ${T_SHARDS})
            add_test(NAME ${name}_${k}of${T_SHARDS} COMMAND ${name})
            set_tests_properties(${name}_${k}of${T_SHARDS} PROPERTIES
                TIMEOUT ${T_TIMEOUT} ENVIRONMENT "${environment};ORVANE_TEST_SHARD=${k}/${T_SHARDS}")
            list(APPEND entries ${name}_${k}of${T_SHARDS})
        endforeach()
    else()
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT} ENVIRONMENT "${environment}")
        set(entries ${name})
    endif()
    if(ORVANE_SANITIZE)
        set_tests_properties(${entries} PROPERTIES FIXTURES_REQUIRED sanitizer_logs)
    endif()
endfunction()

# orvane_add_bench(name SOURCES a.cpp ... LIBS lib ...)
function(orvane_add_bench name)
    cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${B_SOURCES})
    target_link_libraries(${name} PRIVATE ${B_LIBS})
endfunction()

# orvane_add_library(name SOURCES ... LIBS ... [PRIVATE_LIBS ...]): one static
# library per folder; the executable links every library registered here.
# A library's include root holds only a link to its own folder, so a file
# sees the folders of the libraries it links and no others: an include
# against the layer order fails to compile.
function(orvane_add_library name)
    cmake_parse_arguments(L "" "" "SOURCES;LIBS;PRIVATE_LIBS" ${ARGN})
    add_library(${name} STATIC ${L_SOURCES})
    orvane_include_root(${name} PUBLIC)
    target_link_libraries(${name} PUBLIC ${L_LIBS} PRIVATE ${L_PRIVATE_LIBS})
    orvane_precompile(${name})
    set_property(GLOBAL APPEND PROPERTY ORVANE_LIBRARIES ${name})
endfunction()

# Gives target an include root in the build tree where its source folder
# appears under its path in the tree ("device/", "clinical/processing/").
function(orvane_include_root target scope)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} ${scope} ${root})
endfunction()
