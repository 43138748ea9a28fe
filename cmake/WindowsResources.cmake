# The Windows resources of a program: version information in Russian, the
# manifest (UTF-8 as the C runtime's code page, Windows 10 and later) and,
# for the window program, the icon rendered from resources/app/icon.svg.
# Does nothing for other systems.
#
# flotation_add_windows_resources(TARGET DESCRIPTION [ICON])

function(flotation_add_windows_resources target description)
    if(NOT WIN32)
        return()
    endif()
    cmake_parse_arguments(ARG "ICON" "" "" ${ARGN})
    set(out ${CMAKE_CURRENT_BINARY_DIR}/windows)
    set(FLOTATION_RC_NAME ${target})
    set(FLOTATION_RC_DESCRIPTION "${description}")
    set(FLOTATION_RC_MANIFEST ${out}/${target}.manifest)
    set(FLOTATION_RC_ICON "")
    if(ARG_ICON)
        set(icon ${out}/${target}.ico)
        add_custom_command(OUTPUT ${icon}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
            COMMAND picture-render icon ${PROJECT_SOURCE_DIR}/resources/app/icon.svg ${icon}
                    16 20 24 32 40 48 64 256
            DEPENDS picture-render ${PROJECT_SOURCE_DIR}/resources/app/icon.svg
            COMMENT "Rendering the Windows icon of ${target}"
            VERBATIM)
        set(FLOTATION_RC_ICON "1 ICON \"${icon}\"")
        # windres reads the icon while it compiles the script.
        set_source_files_properties(${out}/${target}.rc PROPERTIES OBJECT_DEPENDS ${icon})
    endif()
    configure_file(${PROJECT_SOURCE_DIR}/resources/windows/program.manifest
                   ${FLOTATION_RC_MANIFEST} @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/resources/windows/program.rc.in ${out}/${target}.rc @ONLY)
    target_sources(${target} PRIVATE ${out}/${target}.rc)
endfunction()
