include(GoogleTest)

# Adds every folder below the given ones that has a CMakeLists.txt.
function(deepward_add_folders)
    foreach(root IN LISTS ARGN)
        file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${root}/CMakeLists.txt)
        foreach(list IN LISTS lists)
            cmake_path(GET list PARENT_PATH folder)
            add_subdirectory(${folder})
        endforeach()
    endforeach()
endfunction()

# The .cpp files of the current folder and below, less the programs' *Main.cpp and the folders
# that are targets of their own.
function(deepward_folder_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "[a-z0-9]Main\\.cpp$")
    file(GLOB inner_targets */CMakeLists.txt)
    foreach(inner IN LISTS inner_targets)
        cmake_path(GET inner PARENT_PATH folder)
        file(GLOB_RECURSE taken ${folder}/*.cpp)
        list(REMOVE_ITEM sources ${taken})
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# deepward_library(name [LINKS what its headers need...] [USES what only its sources need...]
#                  [SOURCES further files...])
function(deepward_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS;USES;SOURCES")
    deepward_folder_sources(sources)
    add_library(${name} STATIC ${sources} ${arg_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    if(folder MATCHES "^(tools|tests)/")
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/${CMAKE_MATCH_1})
    endif()
    target_link_libraries(${name} PUBLIC ${arg_LINKS} PRIVATE ${arg_USES})
endfunction()

# deepward_program(name SOURCES files... LINKS libraries...): built beside the content package.
function(deepward_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS;SOURCES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
    add_dependencies(${name} content)
endfunction()

# deepward_tests(name LINKS libraries...): build/<name>-tests, made of the folder's sources.
# CTest runs each test in a process of its own, from the repository's root.
function(deepward_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS")
    deepward_folder_sources(sources)
    deepward_program(${name}-tests SOURCES ${sources}
        LINKS ${arg_LINKS} test_support test_main GTest::gmock)
    gtest_discover_tests(${name}-tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endfunction()
