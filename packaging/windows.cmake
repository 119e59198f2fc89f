# The Windows package: chimora.exe and chimora-player.exe with everything they load beside them
# (the Qt and mingw runtime DLLs their imports name, found by reading the executables and the
# plugins; the Qt plugins for the platform, the sound, the About picture and the native look),
# stripped, as a zip and, where makensis is there, an NSIS installer that a standard user runs.
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qt_bin_dir "${qt_core_dll}" DIRECTORY)
get_filename_component(qt_plugin_dir "${qt_bin_dir}/../plugins" ABSOLUTE)
set(runtime_dirs "${qt_bin_dir}")
foreach(dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(dll_dir "${dll_path}" REALPATH)
    get_filename_component(dll_dir "${dll_dir}" DIRECTORY)
    list(APPEND runtime_dirs "${dll_dir}")
endforeach()
# The same folders as Wine's WINEPATH, for running the build tree's programs (windows_test.sh).
list(TRANSFORM runtime_dirs PREPEND "Z:" OUTPUT_VARIABLE wine_path)
string(REPLACE "/" "\\" wine_path "${wine_path}")
file(WRITE "${PROJECT_BINARY_DIR}/winepath.txt" "${wine_path}\n")
set(qt_plugins platforms/qwindows.dll multimedia/windowsmediaplugin.dll
    imageformats/qjpeg.dll styles/qwindowsvistastyle.dll)

foreach(plugin IN LISTS qt_plugins)
    get_filename_component(plugin_dir "${plugin}" DIRECTORY)
    install(FILES "${qt_plugin_dir}/${plugin}" DESTINATION ${CMAKE_INSTALL_BINDIR}/${plugin_dir})
endforeach()
# Qt's own translations, for its standard buttons and file chooser in the user's language.
foreach(language IN LISTS CHIMORA_LANGUAGES)
    install(FILES "${CHIMORA_QT_TRANSLATIONS}/qtbase_${language}.qm"
        DESTINATION ${CMAKE_INSTALL_BINDIR}/translations)
endforeach()
# Once the executables and plugins are in place: the DLLs they import, stripped.
install(CODE "
    execute_process(COMMAND \"${CMAKE_COMMAND}\"
        \"-DBIN=\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\"
        \"-DRUNTIME_DIRS=${runtime_dirs}\"
        -DOBJDUMP=${CMAKE_OBJDUMP} -DSTRIP=${CMAKE_STRIP}
        -P \"${CMAKE_CURRENT_SOURCE_DIR}/windows_runtime.cmake\"
        COMMAND_ERROR_IS_FATAL ANY)
")

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

set(CPACK_PACKAGE_INSTALL_DIRECTORY Chimora)
set(CPACK_GENERATOR ZIP)
find_program(CHIMORA_MAKENSIS makensis)
if(CHIMORA_MAKENSIS)
    list(APPEND CPACK_GENERATOR NSIS)
    set(CPACK_NSIS_EXECUTABLE "${CHIMORA_MAKENSIS}")
    # A 64-bit installer for the 64-bit program: makensis builds 32-bit ones unless told.
    set(CPACK_NSIS_DEFINES "Target amd64-unicode")
    set(CPACK_NSIS_DISPLAY_NAME "Melquist's Chimora")
    set(CPACK_NSIS_PACKAGE_NAME "Melquist's Chimora")
    set(CPACK_NSIS_INSTALLED_ICON_NAME "${CMAKE_INSTALL_BINDIR}\\\\chimora.exe")
    # One uninstall entry whatever the version, so that a new one installs over the old.
    set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Chimora)
    # Our own script (packaging/nsis/NSIS.template.in): installed per user, without elevation.
    set(CPACK_MODULE_PATH "${CMAKE_CURRENT_SOURCE_DIR}/nsis")
endif()
include(CPack)
