# The layering of the code, checked when the project is configured: a library
# links only the layers below it (docs/architecture.md). A header of a layer
# a target does not link cannot be found either, since every include path
# comes with a link, so checking the link graph also checks the includes.
#
# flotation_forbid_links(TARGET PATTERN...) fails the configuration when
# TARGET depends, directly or through any library it links, on a target whose
# name matches one of the regular expressions.

function(_flotation_link_closure target out_var)
    set(seen "")
    set(pending ${target})
    while(pending)
        list(POP_FRONT pending current)
        if(current IN_LIST seen OR NOT TARGET ${current})
            continue()
        endif()
        get_target_property(aliased ${current} ALIASED_TARGET)
        if(aliased)
            set(current ${aliased})
        endif()
        list(APPEND seen ${current})
        get_target_property(type ${current} TYPE)
        set(links "")
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(direct ${current} LINK_LIBRARIES)
            if(direct)
                list(APPEND links ${direct})
            endif()
        endif()
        get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
        if(interface)
            list(APPEND links ${interface})
        endif()
        foreach(link IN LISTS links)
            # $<LINK_ONLY:X> still links X; other expressions name no target.
            string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
            if(NOT link MATCHES "^\\$<" AND TARGET ${link})
                list(APPEND pending ${link})
            endif()
        endforeach()
    endwhile()
    list(REMOVE_ITEM seen ${target})
    set(${out_var} ${seen} PARENT_SCOPE)
endfunction()

function(flotation_forbid_links target)
    _flotation_link_closure(${target} closure)
    foreach(pattern IN LISTS ARGN)
        foreach(dependency IN LISTS closure)
            if(dependency MATCHES "${pattern}")
                message(FATAL_ERROR
                    "Layering: ${target} must not depend on ${dependency} (rule '${pattern}'); "
                    "see docs/architecture.md")
            endif()
        endforeach()
    endforeach()
endfunction()

set(_flotation_widgets "^Qt6::(Widgets|PrintSupport)$")
set(_flotation_window_libraries "^flotation_(ui|window|report_editor)")

# The engineering core is plain C++, and so are the texts and the files.
flotation_forbid_links(flotation_calc "^Qt6::" "^flotation_")
flotation_forbid_links(flotation_text "^Qt6::" "^flotation_")
flotation_forbid_links(flotation_files "^Qt6::" "^flotation_")
# The design answers run the core's calculation and nothing else.
flotation_forbid_links(flotation_design "^Qt6::" "^flotation_(platform|rtf|reportfilling|print|scheme|chart|ui|window|report_editor|batch)")
# Workbooks in and out: plain C++ over the bundled libraries of third_party/.
flotation_forbid_links(flotation_spreadsheet "^Qt6::" "^flotation_(calc|design|platform|rtf|reportfilling|print|scheme|chart|ui|window|report_editor|batch|welltable|lists)")
# The well table, which every door reads and writes wells through: the core,
# the workbooks, texts and files, nothing of Qt, the windows or the command.
flotation_forbid_links(flotation_welltable "^Qt6::" "^flotation_(platform|rtf|reportfilling|print|scheme|chart|linereport|ui|window|report_editor|batch|lists)")
# The project card of the title block is plain C++ over the texts.
flotation_forbid_links(flotation_projectcard "^Qt6::"
    "^flotation_(calc|design|files|platform|spreadsheet|welltable|lists|rtf|reportfilling|print|scheme|chart|linereport|report_appendix|ui|window|report_editor|batch|projectcard)")
# Documents and pictures: the core and QtGui, never a widget or a window.
foreach(library flotation_platform flotation_rtf flotation_reportfilling flotation_print
                flotation_scheme flotation_chart flotation_report_appendix flotation_linereport)
    flotation_forbid_links(${library} ${_flotation_widgets} ${_flotation_window_libraries})
endforeach()
flotation_forbid_links(flotation_platform "^flotation_")
flotation_forbid_links(flotation_scheme "^flotation_(rtf|reportfilling|print|platform)$")
flotation_forbid_links(flotation_chart "^flotation_(rtf|reportfilling|print|platform|scheme)$")
flotation_forbid_links(flotation_report_appendix "^flotation_(reportfilling|print|scheme)$")
# The line's report is made of checked rows of the well table: it knows no
# list of the window, no command, no printer.
flotation_forbid_links(flotation_linereport "^flotation_(lists|batch|print|scheme|chart)")
# What the windows share knows nothing of the windows themselves.
flotation_forbid_links(flotation_ui "^flotation_")
# The programs load their pictures as PNG and a recorded QPicture: no SVG
# module at run time (none can be built for the Windows target here).
flotation_forbid_links(flotation "^Qt6::Svg")
flotation_forbid_links(flotation-check-files "^Qt6::Svg")
# The batch checker runs without a window. A plain check links no Qt at all:
# its parts and its program use the core alone; the pictures and reports
# live in flotation-check-files (cli/FilesChecker.h).
set(_flotation_qt_layers "^flotation_(platform|rtf|reportfilling|print|scheme|chart|linereport|batch_files)$")
flotation_forbid_links(flotation_batch "^Qt6::" ${_flotation_qt_layers} ${_flotation_window_libraries})
flotation_forbid_links(flotation-check "^Qt6::" ${_flotation_qt_layers} ${_flotation_window_libraries})
flotation_forbid_links(flotation-check-files ${_flotation_widgets} ${_flotation_window_libraries}
                       "^flotation_lists$")
# The list of wells holds rows of the well table; the window shows it.
flotation_forbid_links(flotation_lists "^Qt6::" ${_flotation_qt_layers} ${_flotation_window_libraries})
# The command is the command only: no library of the program links it.
foreach(library flotation_calc flotation_design flotation_text flotation_files flotation_spreadsheet
                flotation_welltable flotation_lists flotation_platform flotation_rtf
                flotation_reportfilling flotation_print flotation_scheme flotation_chart
                flotation_report_appendix flotation_linereport flotation_ui flotation_window
                flotation_report_editor flotation)
    flotation_forbid_links(${library} "^flotation_batch")
endforeach()
