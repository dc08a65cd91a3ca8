# Fails when a translation is out of date with the sources (lupdate would change it) or has an
# entry a translator has not finished. Run by the build; see src/CMakeLists.txt.
# -DLUPDATE=<lupdate> -DSOURCE_LIST=<@list> -DTS_FILES=<a;b> -DWORK_DIR=<dir> -DSTAMP=<file>
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(copies)
foreach(ts IN LISTS TS_FILES)
    get_filename_component(name "${ts}" NAME)
    file(COPY_FILE "${ts}" "${WORK_DIR}/${name}")
    list(APPEND copies "${WORK_DIR}/${name}")
endforeach()
execute_process(
    COMMAND "${LUPDATE}" -silent -locations none -no-obsolete "@${SOURCE_LIST}" -ts ${copies}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed:\n${output}")
endif()

set(problems)
foreach(ts IN LISTS TS_FILES)
    get_filename_component(name "${ts}" NAME)
    file(READ "${ts}" committed)
    file(READ "${WORK_DIR}/${name}" updated)
    if(NOT committed STREQUAL updated)
        list(APPEND problems "${name} is out of date with the sources")
    endif()
    string(REGEX MATCHALL "type=\"(unfinished|vanished|obsolete)\"" open "${updated}")
    list(LENGTH open count)
    if(count GREATER 0)
        list(APPEND problems "${name} has ${count} unfinished entries")
    endif()
endforeach()
if(problems)
    list(JOIN problems "\n  " report)
    message(FATAL_ERROR "Translations:\n  ${report}\n"
        "Run `cmake --build <build dir> --target update_translations`, then translate every "
        "unfinished entry (Qt Linguist or a text editor).")
endif()
file(TOUCH "${STAMP}")
