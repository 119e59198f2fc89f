# chimora_warnings: the warning flags every Chimora target is built with, linked privately. Only
# compilers that know the flags get them; others build without.
if(NOT TARGET chimora_warnings)
    add_library(chimora_warnings INTERFACE)
    if(CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang|AppleClang)$")
        # -Wunused: whatever is declared and never used, unused static functions among them.
        target_compile_options(chimora_warnings INTERFACE -Wall -Wextra -Wunused)
    elseif(MSVC)
        target_compile_options(chimora_warnings INTERFACE /W4)
    endif()
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # Constants of a file that nothing reads (left out of -Wunused for C++).
        target_compile_options(chimora_warnings INTERFACE -Wunused-const-variable=1)
    elseif(CMAKE_CXX_COMPILER_ID MATCHES "^(Clang|AppleClang)$")
        # Clang also finds the members and templates that nothing of their file uses, where no
        # other file can reach them.
        target_compile_options(chimora_warnings INTERFACE
            -Wunused-member-function -Wunused-private-field -Wunused-template
            -Wunused-exception-parameter)
    endif()
endif()
