# How folders become libraries and programs. Sources are found, not listed.

# find_sources(<variable> <folder> [EXCEPT <regex>]): every .cpp file in and below the folder.
function(find_sources variable folder)
    cmake_parse_arguments(ARG "" "EXCEPT" "" ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(ARG_EXCEPT)
        list(FILTER found EXCLUDE REGEX ${ARG_EXCEPT})
    endif()
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

# add_folder_library(<name> <folder> [EXCEPT <regex>] [USES <library>...]): a folder of headers alone becomes an
# INTERFACE library, which passes on its include paths and uses without compiling anything.
function(add_folder_library name folder)
    cmake_parse_arguments(ARG "" "EXCEPT" "USES" ${ARGN})
    find_sources(sources ${folder} EXCEPT "${ARG_EXCEPT}")
    if(sources)
        add_library(${name} STATIC ${sources})
        set(scope PUBLIC)
    else()
        add_library(${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(${name} ${scope} ${PROJECT_SOURCE_DIR}/src ${GENERATED_DIR})
    target_link_libraries(${name} ${scope} ${ARG_USES})
endfunction()

# add_game_program(<name> <main source> USES <library>...): a program that players run, built into the game folder.
function(add_game_program name main)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARG_USES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${GAME_DIR})
    cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL add_dependencies game ${name})")
endfunction()

# add_tool(<name> [USES <library>...]): a development program from the current folder, built into the build folder's
# top. All but its main.cpp is also the library <name>_lib, for tests; a tool that is its main.cpp alone has none.
function(add_tool name)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    find_sources(sources ${CMAKE_CURRENT_SOURCE_DIR} EXCEPT "/main\\.cpp$")
    add_executable(${name} main.cpp)
    if(sources)
        add_folder_library(${name}_lib ${CMAKE_CURRENT_SOURCE_DIR} EXCEPT "/main\\.cpp$" USES ${ARG_USES})
        target_include_directories(${name}_lib PUBLIC ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} PRIVATE ${name}_lib)
    else()
        target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src ${GENERATED_DIR})
        target_link_libraries(${name} PRIVATE ${ARG_USES})
    endif()
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
endfunction()

# Enters every sub-folder of the current one that has a CMakeLists.txt.
function(add_all_subdirectories)
    file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
