# Whether the .ts files hold every text of the sources and none they no longer have: lupdate run
# afresh over the sources into copies of them, which must then have no unfinished, vanished or
# obsolete entry. The committed files are not touched.
#   cmake -DLUPDATE=... -DSOURCES_LIST=FILE -DWORK=DIR -DTS_FILES="a.ts;b.ts" -P this
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(copies)
foreach(ts IN LISTS TS_FILES)
    get_filename_component(name "${ts}" NAME)
    file(COPY_FILE "${ts}" "${WORK}/${name}")
    list(APPEND copies "${WORK}/${name}")
endforeach()
execute_process(COMMAND "${LUPDATE}" -silent -locations none "@${SOURCES_LIST}" -ts ${copies}
    RESULT_VARIABLE failed ERROR_VARIABLE errors)
if(failed)
    message(FATAL_ERROR "lupdate failed: ${errors}")
endif()
set(problems)
foreach(copy IN LISTS copies)
    file(READ "${copy}" text)
    get_filename_component(name "${copy}" NAME)
    string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*(<comment>[^<]*</comment>[ \n]*)?<translation type=\"(unfinished|vanished|obsolete)\""
        found "${text}")
    foreach(entry IN LISTS found)
        string(REGEX REPLACE "^<source>([^<]*)</source>.*type=\"([a-z]+)\"$" "\\2: \\1" entry "${entry}")
        list(APPEND problems "${name}: ${entry}")
    endforeach()
endforeach()
if(problems)
    list(JOIN problems "\n" problems)
    message(FATAL_ERROR "run `cmake --build BUILD --target update_translations` and translate:\n${problems}")
endif()
