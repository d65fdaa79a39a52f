# The data build: each step turns sources under data/ into files of the game folder, and runs again only when its
# sources or its tool have changed.
#
#   add_tool(compile_world USES core)
#   add_data_step(world
#       COMMAND compile_world ${DATA_DIR} ${GAME_DIR}
#       SOURCES world/*.toml                  # recursive globs below data/
#       OUTPUTS SNDATA.JX TAIKI.JX)           # below the game folder, unless absolute
#
# The step is also a target of its own, here `data_world`. DEPENDS, BYPRODUCTS and DEPFILE are as for
# add_custom_command.

add_custom_target(data ALL
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/lib/list-stand-ins
    VERBATIM)

function(add_data_step name)
    cmake_parse_arguments(ARG "" "DEPFILE" "COMMAND;SOURCES;OUTPUTS;DEPENDS;BYPRODUCTS" ${ARGN})
    list(TRANSFORM ARG_SOURCES PREPEND ${DATA_DIR}/)
    set(sources)
    if(ARG_SOURCES)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_SOURCES})
        # A source that is deleted or renamed leaves nothing newer behind, so the list is a source too.
        set(source_list ${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.txt)
        file(GENERATE OUTPUT ${source_list} CONTENT "${sources}")
        list(APPEND sources ${source_list})
    endif()
    list(TRANSFORM ARG_OUTPUTS PREPEND ${GAME_DIR}/ REGEX "^[^/]")
    list(GET ARG_COMMAND 0 tool)
    set(depfile)
    if(ARG_DEPFILE)
        set(depfile DEPFILE ${ARG_DEPFILE})
    endif()
    add_custom_command(
        OUTPUT ${ARG_OUTPUTS}
        COMMAND ${ARG_COMMAND}
        DEPENDS ${tool} ${sources} ${ARG_DEPENDS}
        BYPRODUCTS ${ARG_BYPRODUCTS}
        ${depfile}
        COMMENT "Compiling data: ${name}"
        VERBATIM)
    add_custom_target(data_${name} DEPENDS ${ARG_OUTPUTS})
    add_dependencies(data data_${name})
endfunction()
