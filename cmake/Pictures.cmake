# The windows' pictures are drawn as SVG (resources/) and rendered at build
# time by tools/picture-render, so that the programs load plain PNG files and
# need no SVG module at run time.
#
# flotation_add_pictures(TARGET PREFIX SOURCE_DIR
#                        NAME:SOURCE.svg:WIDTH:HEIGHT ...)
# renders each SOURCE.svg to NAME.png at WIDTH × HEIGHT pixels and to
# NAME@2x.png at twice that (QIcon picks it on HiDPI screens), and puts both
# into TARGET's resources under PREFIX.
#
# flotation_add_vector_picture(TARGET PREFIX SOURCE.svg NAME)
# records SOURCE.svg as the QPicture NAME.pic (a vector drawing) in TARGET's
# resources under PREFIX.

function(flotation_add_pictures target prefix source_dir)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/pictures)
    set(files "")
    foreach(picture IN LISTS ARGN)
        string(REPLACE ":" ";" parts "${picture}")
        list(GET parts 0 name)
        list(GET parts 1 svg)
        list(GET parts 2 width)
        list(GET parts 3 height)
        math(EXPR width2 "${width} * 2")
        math(EXPR height2 "${height} * 2")
        add_custom_command(OUTPUT ${out}/${name}.png ${out}/${name}@2x.png
            COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
            COMMAND picture-render png ${source_dir}/${svg} ${out}/${name}.png ${width} ${height}
            COMMAND picture-render png ${source_dir}/${svg} ${out}/${name}@2x.png
                    ${width2} ${height2}
            DEPENDS picture-render ${source_dir}/${svg}
            COMMENT "Rendering the picture ${name}"
            VERBATIM)
        list(APPEND files ${out}/${name}.png ${out}/${name}@2x.png)
    endforeach()
    qt_add_resources(${target} ${target}_pictures PREFIX ${prefix} BASE ${out} FILES ${files})
endfunction()

function(flotation_add_vector_picture target prefix svg name)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/pictures)
    add_custom_command(OUTPUT ${out}/${name}.pic
        COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
        COMMAND picture-render picture ${svg} ${out}/${name}.pic
        DEPENDS picture-render ${svg}
        COMMENT "Recording the vector picture ${name}"
        VERBATIM)
    qt_add_resources(${target} ${target}_vector_pictures PREFIX ${prefix} BASE ${out}
                     FILES ${out}/${name}.pic)
endfunction()
