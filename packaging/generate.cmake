# Writes what is made from NEWS, the one place a release is written down, and from the build
# settings: the AppStream metainfo, the Debian changelog and the manual page.
# packaging/CMakeLists.txt includes it; the listing test runs it on its own:
#   cmake -DNEWS=<file> -DVERSION=<x.y.z> -DOUTPUT_DIR=<dir> -DMAINTAINER=<name <address>>
#         [-DHOMEPAGE_URL=<url>] [-DBUGTRACKER_URL=<url>] [-DSCREENSHOT_BASE_URL=<url>]
#         -P packaging/generate.cmake

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    cmake_minimum_required(VERSION 3.25)
endif()

# The pictures in docs/ that the listing shows, default first: file|width|height|caption.
set(KORVALO_SCREENSHOTS
    "main-window.png|686|485|The main window: FSB and multiplier dials, clock and model rating"
    "stock-chart.png|374|320|The stock chart compares 21 stock models with the rating shown"
    "stepping-decoder.png|374|319|The stepping decoder reads the code lines on a processor package"
    "compact-window.png|268|202|Korvalo Mini, the compact calculator window"
    "main-window-dark.png|686|485|The main window on a dark desktop")

set(KORVALO_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})

# Days since 1970-01-01 of an ISO date (Howard Hinnant's days_from_civil).
function(korvalo_days_since_epoch date out_var)
    string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" _ "${date}")
    set(y ${CMAKE_MATCH_1})
    set(m ${CMAKE_MATCH_2})
    set(d ${CMAKE_MATCH_3})
    # Leading zeros would read as octal.
    foreach(part IN ITEMS y m d)
        string(REGEX REPLACE "^0+([0-9])" "\\1" ${part} "${${part}}")
    endforeach()
    if(m LESS_EQUAL 2)
        math(EXPR y "${y} - 1")
        math(EXPR mp "${m} + 9")
    else()
        math(EXPR mp "${m} - 3")
    endif()
    math(EXPR era "${y} / 400")
    math(EXPR yoe "${y} - ${era} * 400")
    math(EXPR doy "(153 * ${mp} + 2) / 5 + ${d} - 1")
    math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy}")
    math(EXPR days "${era} * 146097 + ${doe} - 719468")
    set(${out_var} ${days} PARENT_SCOPE)
endfunction()

# Debian's changelog date for noon UTC of an ISO date: "Sun, 13 Dec 2026 12:00:00 +0000".
function(korvalo_rfc2822_date date out_var)
    korvalo_days_since_epoch(${date} days)
    math(EXPR weekday "(${days} + 4) % 7")
    list(GET _korvalo_weekdays ${weekday} day_name)
    string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" _ "${date}")
    set(year ${CMAKE_MATCH_1})
    set(day ${CMAKE_MATCH_3})
    string(REGEX REPLACE "^0" "" month "${CMAKE_MATCH_2}")
    math(EXPR month "${month} - 1")
    list(GET _korvalo_months ${month} month_name)
    set(${out_var} "${day_name}, ${day} ${month_name} ${year} 12:00:00 +0000" PARENT_SCOPE)
endfunction()
set(_korvalo_weekdays Sun Mon Tue Wed Thu Fri Sat)
set(_korvalo_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)

# Leaves an unchanged file alone, so that what is built from it is not built again.
function(korvalo_write_if_changed file content)
    if(EXISTS ${file})
        file(READ ${file} old)
        if(old STREQUAL content)
            return()
        endif()
    endif()
    file(WRITE ${file} "${content}")
endfunction()

function(korvalo_xml_escape text out_var)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

# korvalo_generate_release_files(NEWS <file> VERSION <x.y.z> OUTPUT_DIR <dir>
#     MAINTAINER <name <address>> [HOMEPAGE_URL <url>] [BUGTRACKER_URL <url>]
#     [SCREENSHOT_BASE_URL <url>])
# Fails unless NEWS's newest entry is VERSION. Sets KORVALO_RELEASE_DATE (ISO) and
# KORVALO_RELEASE_EPOCH (its midnight UTC in seconds) in the caller's scope.
function(korvalo_generate_release_files)
    cmake_parse_arguments(PARSE_ARGV 0 arg ""
        "NEWS;VERSION;OUTPUT_DIR;MAINTAINER;HOMEPAGE_URL;BUGTRACKER_URL;SCREENSHOT_BASE_URL" "")
    foreach(required IN ITEMS NEWS VERSION OUTPUT_DIR MAINTAINER)
        if(NOT arg_${required})
            message(FATAL_ERROR "korvalo_generate_release_files: ${required} is missing")
        endif()
    endforeach()

    # NEWS: entries newest first, each a "Korvalo <version> (<yyyy-mm-dd>)" line and notes
    # that start with "* " and go on in lines indented by two spaces. Read line by line
    # without lists, so the notes may hold any character.
    file(READ "${arg_NEWS}" news)
    string(APPEND news "\n")
    set(heading "^Korvalo ([0-9]+(\\.[0-9]+)*) \\(([0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9])\\)$")
    set(count 0)
    set(versions "")
    set(line_number 0)
    while(NOT news STREQUAL "")
        string(FIND "${news}" "\n" eol)
        string(SUBSTRING "${news}" 0 ${eol} line)
        math(EXPR next "${eol} + 1")
        string(SUBSTRING "${news}" ${next} -1 news)
        math(EXPR line_number "${line_number} + 1")
        set(where "${arg_NEWS}:${line_number}")

        string(LENGTH "${line}" length)
        if(length GREATER 76)
            message(FATAL_ERROR "${where}: longer than 76 characters (the Debian changelog "
                "indents it by two and keeps to 80)")
        endif()
        if(line MATCHES "${heading}")
            set(version ${CMAKE_MATCH_1})
            set(date ${CMAKE_MATCH_3})
            if(version IN_LIST versions)
                message(FATAL_ERROR "${where}: a second entry for ${version}")
            endif()
            list(APPEND versions ${version})
            if(count GREATER 0)
                if(release_${count}_notes EQUAL 0)
                    message(FATAL_ERROR "${where}: the entry above has no notes")
                endif()
                if(date STRGREATER release_${count}_date)
                    message(FATAL_ERROR "${where}: entries go newest first")
                endif()
            endif()
            math(EXPR count "${count} + 1")
            set(release_${count}_version ${version})
            set(release_${count}_date ${date})
            set(release_${count}_notes 0)
        elseif(line MATCHES "^\\* (.+)$" AND count GREATER 0)
            math(EXPR note "${release_${count}_notes} + 1")
            set(release_${count}_notes ${note})
            set(release_${count}_note_${note} "${CMAKE_MATCH_1}")
            set(release_${count}_note_${note}_lines "${line}")
        elseif(line MATCHES "^  ([^ ].*)$" AND count GREATER 0
                AND NOT release_${count}_notes EQUAL 0)
            set(note ${release_${count}_notes})
            string(APPEND release_${count}_note_${note} " ${CMAKE_MATCH_1}")
            string(APPEND release_${count}_note_${note}_lines "\n${line}")
        elseif(NOT line STREQUAL "")
            message(FATAL_ERROR "${where}: not a \"Korvalo <version> (<yyyy-mm-dd>)\" line, "
                "a \"* \" note or a note's line indented by two spaces")
        endif()
    endwhile()
    if(count EQUAL 0 OR release_${count}_notes EQUAL 0)
        message(FATAL_ERROR "${arg_NEWS}: needs at least one release with notes")
    endif()
    if(NOT release_1_version STREQUAL arg_VERSION)
        message(FATAL_ERROR "${arg_NEWS} must start with the entry for version ${arg_VERSION} "
            "(\"Korvalo ${arg_VERSION} (<yyyy-mm-dd>)\" and its notes); its newest entry is "
            "${release_1_version}")
    endif()

    # The Debian changelog and the metainfo <releases>, newest first.
    set(changelog "")
    set(releases "")
    foreach(i RANGE 1 ${count})
        korvalo_rfc2822_date(${release_${i}_date} stamp)
        if(i GREATER 1)
            string(APPEND changelog "\n")
        endif()
        string(APPEND changelog
            "korvalo (${release_${i}_version}) unstable; urgency=medium\n\n")
        string(APPEND releases
            "    <release version=\"${release_${i}_version}\" date=\"${release_${i}_date}\">\n"
            "      <description>\n        <ul>\n")
        foreach(n RANGE 1 ${release_${i}_notes})
            string(REPLACE "\n" "\n  " lines "${release_${i}_note_${n}_lines}")
            string(APPEND changelog "  ${lines}\n")
            korvalo_xml_escape("${release_${i}_note_${n}}" note)
            string(APPEND releases "          <li>${note}</li>\n")
        endforeach()
        string(APPEND changelog "\n -- ${arg_MAINTAINER}  ${stamp}\n")
        string(APPEND releases "        </ul>\n      </description>\n    </release>\n")
    endforeach()
    korvalo_write_if_changed(${arg_OUTPUT_DIR}/changelog "${changelog}")

    # Addresses the listing names only when the build was given them: a listing that points
    # nowhere is worse than one without the link.
    set(urls "")
    foreach(kind IN ITEMS homepage bugtracker)
        string(TOUPPER ${kind} upper)
        if(arg_${upper}_URL)
            korvalo_xml_escape("${arg_${upper}_URL}" url)
            string(APPEND urls "  <url type=\"${kind}\">${url}</url>\n")
        endif()
    endforeach()
    set(screenshots "")
    if(arg_SCREENSHOT_BASE_URL)
        string(REGEX REPLACE "/+$" "" base "${arg_SCREENSHOT_BASE_URL}")
        korvalo_xml_escape("${base}" base)
        string(APPEND screenshots "  <screenshots>\n")
        set(type " type=\"default\"")
        foreach(entry IN LISTS KORVALO_SCREENSHOTS)
            string(REPLACE "|" ";" fields "${entry}")
            list(GET fields 0 file)
            list(GET fields 1 width)
            list(GET fields 2 height)
            list(GET fields 3 caption)
            string(APPEND screenshots "    <screenshot${type}>\n"
                "      <caption>${caption}</caption>\n"
                "      <image type=\"source\" width=\"${width}\" height=\"${height}\">"
                "${base}/${file}</image>\n"
                "    </screenshot>\n")
            set(type "")
        endforeach()
        string(APPEND screenshots "  </screenshots>\n")
    endif()

    # The template has each block on lines of its own.
    foreach(block IN ITEMS urls screenshots releases)
        string(REGEX REPLACE "\n$" "" ${block} "${${block}}")
    endforeach()
    set(PROJECT_VERSION ${arg_VERSION})
    set(KORVALO_RELEASE_DATE ${release_1_date})
    set(KORVALO_METAINFO_URLS "${urls}")
    set(KORVALO_METAINFO_SCREENSHOTS "${screenshots}")
    set(KORVALO_METAINFO_RELEASES "${releases}")
    set(KORVALO_HOMEPAGE_URL "${arg_HOMEPAGE_URL}")
    file(READ ${KORVALO_PACKAGING_DIR}/org.korvalo.Korvalo.metainfo.xml.in metainfo)
    string(CONFIGURE "${metainfo}" metainfo @ONLY)
    # An empty block leaves its blank lines behind.
    string(REGEX REPLACE "\n\n\n+" "\n\n" metainfo "${metainfo}")
    korvalo_write_if_changed(${arg_OUTPUT_DIR}/org.korvalo.Korvalo.metainfo.xml "${metainfo}")

    file(READ ${KORVALO_PACKAGING_DIR}/korvalo.1.in manpage)
    string(CONFIGURE "${manpage}" manpage @ONLY)
    # Without a home page the manual page has nothing to refer to.
    if(NOT arg_HOMEPAGE_URL)
        string(REPLACE "\n.SH SEE ALSO\nThe project's home page: \n" "\n" manpage "${manpage}")
    endif()
    korvalo_write_if_changed(${arg_OUTPUT_DIR}/korvalo.1 "${manpage}")

    korvalo_days_since_epoch(${release_1_date} days)
    math(EXPR epoch "${days} * 86400")
    set(KORVALO_RELEASE_DATE ${release_1_date} PARENT_SCOPE)
    set(KORVALO_RELEASE_EPOCH ${epoch} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    file(MAKE_DIRECTORY ${OUTPUT_DIR})
    korvalo_generate_release_files(NEWS ${NEWS} VERSION ${VERSION} OUTPUT_DIR ${OUTPUT_DIR}
        MAINTAINER "${MAINTAINER}" HOMEPAGE_URL "${HOMEPAGE_URL}"
        BUGTRACKER_URL "${BUGTRACKER_URL}" SCREENSHOT_BASE_URL "${SCREENSHOT_BASE_URL}")
endif()
