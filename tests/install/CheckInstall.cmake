# cmake -DBUILD=... -DROOT=... -DBINDIR=... -DDATADIR=... -DVALIDATE=... -P CheckInstall.cmake
# Installs into ROOT with prefix /usr, then follows the desktop entry's Exec
# and Icon to the files a menu would use.

file(REMOVE_RECURSE ${ROOT})
set(ENV{DESTDIR} ${ROOT})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr
    OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (exit ${result})")
endif()
set(usr ${ROOT}/usr)

set(entry ${usr}/${DATADIR}/applications/figuras.desktop)
if(NOT EXISTS ${entry})
    message(FATAL_ERROR "no desktop entry at ${entry}")
endif()

# Hints count too: a second main category would list the program twice.
if(NOT VALIDATE)
    message(FATAL_ERROR "desktop-file-validate not found (Debian package desktop-file-utils)")
endif()
execute_process(COMMAND ${VALIDATE} ${entry}
    OUTPUT_VARIABLE complaints ERROR_VARIABLE complaints RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT complaints STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate (exit ${result}):\n${complaints}")
endif()

# The value of KEY in the entry's main group, which comes first.
function(entry_value key out)
    file(STRINGS ${entry} lines REGEX "^${key}=")
    if(NOT lines)
        message(FATAL_ERROR "the desktop entry has no ${key}=")
    endif()
    list(GET lines 0 line)
    string(REGEX REPLACE "^${key}=" "" value "${line}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

entry_value(Name name)
if(NOT name STREQUAL "Figuras")
    message(FATAL_ERROR "the entry is named '${name}', not 'Figuras'")
endif()

# Exec is a bare name, found on PATH: it has to be in bin.
entry_value(Exec exec)
set(program ${usr}/${BINDIR}/${exec})
execute_process(COMMAND test -f ${program} -a -x ${program} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Exec=${exec}, but no executable ${program}")
endif()

# Icon is a theme name: the menu looks in hicolor at the icon's own size.
entry_value(Icon icon)
foreach(icon_file ${usr}/${DATADIR}/icons/hicolor/32x32/apps/${icon}.xpm
                  ${usr}/${DATADIR}/pixmaps/${icon}.xpm)
    if(NOT EXISTS ${icon_file})
        message(FATAL_ERROR "Icon=${icon}, but no ${icon_file}")
    endif()
    file(STRINGS ${icon_file} header LIMIT_COUNT 1 REGEX "^\"[0-9]+ [0-9]+ ")
    if(NOT header MATCHES "^\"32 32 ")
        message(FATAL_ERROR "${icon_file} is not a 32 x 32 XPM: ${header}")
    endif()
endforeach()
