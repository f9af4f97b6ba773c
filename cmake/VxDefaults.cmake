# Settings every target of the project shares.
function(vx_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(VX_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

if(VX_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# Runs a test executable headless: SDL's dummy drivers, software renderer, no user data touched.
function(vx_add_test target)
    add_test(NAME ${target} COMMAND ${target} --gtest_brief=1)
    set_tests_properties(${target} PROPERTIES
        ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;SDL_RENDER_DRIVER=software;XDG_DATA_HOME=${CMAKE_CURRENT_BINARY_DIR}/data-${target};XDG_CACHE_HOME=${CMAKE_CURRENT_BINARY_DIR}/data-${target}/cache;XDG_DOCUMENTS_DIR=${CMAKE_CURRENT_BINARY_DIR}/data-${target}/docs"
        TIMEOUT 600)
endfunction()

# Big layers keep one source list per folder (<folder>/sources.cmake appends to the variable named
# by `var`), so that people working on different folders do not edit one list.
macro(vx_collect_sources var)
    foreach(_folder ${ARGN})
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_folder}/sources.cmake)
            include(${CMAKE_CURRENT_SOURCE_DIR}/${_folder}/sources.cmake)
        endif()
    endforeach()
endmacro()
