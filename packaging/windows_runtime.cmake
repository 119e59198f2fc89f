# Run at install time (cmake -P): copies into BIN (the folder itself: DESTDIR included) the DLLs that the executables and plugins there
# import, and those the copies import in turn, from the folders RUNTIME_DIRS; names are matched
# without regard to case, as Windows does (imports say Qt6Core.dll or KERNEL32.dll). What none
# of the folders holds is Windows' own. Then strips every binary there.
#   BIN, RUNTIME_DIRS, OBJDUMP, STRIP
cmake_minimum_required(VERSION 3.25)

set(available)
foreach(dir IN LISTS RUNTIME_DIRS)
    file(GLOB dlls "${dir}/*.dll")
    foreach(dll IN LISTS dlls)
        get_filename_component(name "${dll}" NAME)
        string(TOLOWER "${name}" key)
        if(NOT DEFINED "dll_${key}")
            set("dll_${key}" "${dll}")
        endif()
    endforeach()
endforeach()

file(GLOB_RECURSE queue "${BIN}/*.exe" "${BIN}/*.dll")
set(copied)
while(queue)
    list(POP_FRONT queue binary)
    execute_process(COMMAND "${OBJDUMP}" -p "${binary}" OUTPUT_VARIABLE dump
        COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${dump}")
    foreach(import IN LISTS imports)
        string(REGEX REPLACE "^DLL Name: " "" name "${import}")
        string(TOLOWER "${name}" key)
        if(DEFINED "dll_${key}" AND NOT key IN_LIST copied)
            list(APPEND copied "${key}")
            file(COPY "${dll_${key}}" DESTINATION "${BIN}" FOLLOW_SYMLINK_CHAIN)
            get_filename_component(file_name "${dll_${key}}" NAME)
            list(APPEND queue "${BIN}/${file_name}")
        endif()
    endforeach()
endwhile()

file(GLOB_RECURSE binaries "${BIN}/*.exe" "${BIN}/*.dll")
foreach(binary IN LISTS binaries)
    execute_process(COMMAND "${STRIP}" --strip-unneeded "${binary}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
