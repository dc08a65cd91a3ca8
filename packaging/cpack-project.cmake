# Loaded by cpack. A package's files carry the time of the last commit rather than the time
# they were packaged, so two builds of one commit give the same bytes; outside a git checkout
# the date of the newest release in NEWS. A SOURCE_DATE_EPOCH already set is kept.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND git -C "${CPACK_KORVALO_SOURCE_DIR}" log -1 --format=%ct
        OUTPUT_VARIABLE korvalo_epoch OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE korvalo_git_status ERROR_QUIET)
    if(NOT korvalo_git_status EQUAL 0 OR NOT korvalo_epoch MATCHES "^[0-9]+$")
        set(korvalo_epoch ${CPACK_KORVALO_RELEASE_EPOCH})
    endif()
    set(ENV{SOURCE_DATE_EPOCH} ${korvalo_epoch})
endif()
