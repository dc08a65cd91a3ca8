# Loaded by cpack. A package's files carry the time the build was dated with (the last commit,
# see CMakeLists.txt) rather than the time they were packaged, so two builds of one commit give
# the same bytes. A SOURCE_DATE_EPOCH already set is kept.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} ${CPACK_KORVALO_SOURCE_DATE_EPOCH})
endif()
