# libFuzzer targets, built only on request and with clang (scripts/fuzz); the
# test suite runs the same targets briefly with the project's own compiler
# (tests/fuzz/).
#
# flotation_add_fuzzer(TARGET SOURCE OPTION INSTRUMENT library... LINK library...)
# makes the fuzz target TARGET from SOURCE, linked with the LINK libraries;
# the INSTRUMENT libraries, the code under test, are compiled for coverage
# and with AddressSanitizer and UndefinedBehaviorSanitizer. OPTION names the
# option that asked for it, for the message when the compiler is not clang.
function(flotation_add_fuzzer target source option)
    cmake_parse_arguments(ARG "" "" "INSTRUMENT;LINK" ${ARGN})
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "${option} needs clang, for example CXX=clang++-14")
    endif()
    set(flags -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
        -fno-omit-frame-pointer -g)
    foreach(library IN LISTS ARG_INSTRUMENT)
        target_compile_options(${library} PRIVATE ${flags})
    endforeach()
    add_executable(${target} ${source})
    target_compile_options(${target} PRIVATE ${flags})
    # The target links libFuzzer's main.
    target_link_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(${target} PRIVATE ${ARG_LINK})
endfunction()
