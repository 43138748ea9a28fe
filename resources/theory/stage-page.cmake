# Stages one page of the theory document for the CHM compiler.
#
#   cmake -DICONV=iconv -DINPUT=page.html -DOUTPUT=staged/page.html -P stage-page.cmake
#
# The pages are written in UTF-8. The document itself is in windows-1251, the
# code page of its language: help viewers show the titles of its pages and
# its search results in that code page. Characters outside it (Greek letters,
# mathematical signs) are written in the pages as HTML entities (&gamma;,
# &minus;, &sup2;), so the conversion loses nothing; a character that does not
# fit fails the build and names the page.
file(READ "${INPUT}" text)
string(REPLACE "charset=utf-8" "charset=windows-1251" text "${text}")
file(WRITE "${OUTPUT}.utf-8" "${text}")
execute_process(
    COMMAND "${ICONV}" -f UTF-8 -t WINDOWS-1251 -o "${OUTPUT}" "${OUTPUT}.utf-8"
    RESULT_VARIABLE result
    ERROR_VARIABLE error)
file(REMOVE "${OUTPUT}.utf-8")
if(NOT result EQUAL 0)
    file(REMOVE "${OUTPUT}")
    message(FATAL_ERROR "${INPUT}: a character outside windows-1251; write it as an "
                        "HTML entity (&gamma;, &minus;, &#8320;). iconv: ${error}")
endif()
