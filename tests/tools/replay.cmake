# Runs DRIVER, a command line without its seed, and compares the checksums that it prints.
function(play seed result)
    execute_process(COMMAND ${DRIVER} --seed ${seed}
        OUTPUT_VARIABLE output COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCH "checksum [0-9a-f]+" checksum "${output}")
    set(${result} "${checksum}" PARENT_SCOPE)
endfunction()

play(1 first)
play(1 again)
play(2 other)
if(NOT first STREQUAL again OR first STREQUAL other)
    message(FATAL_ERROR "seed 1: ${first}, then ${again}; seed 2: ${other}")
endif()
