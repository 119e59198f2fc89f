# chimora_warnings: the warning flags every Chimora target is built with, linked privately. Only
# compilers that know the flags get them; others build without.
if(NOT TARGET chimora_warnings)
    add_library(chimora_warnings INTERFACE)
    if(CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang|AppleClang)$")
        target_compile_options(chimora_warnings INTERFACE -Wall -Wextra)
    elseif(MSVC)
        target_compile_options(chimora_warnings INTERFACE /W4)
    endif()
endif()
