# Content the game embeds. Every producer (atlases, fonts, sounds, data sets, skeletons, particle
# settings) registers each file it makes under the member name the packs look it up by:
#   vx_embed(MEMBER <name> FILE <absolute path> [DEPENDS <target>...])
# DEPENDS names the custom targets that make the file, so that producers in any directory are
# built before the embedding. assets/CMakeLists.txt turns the registrations into the library
# vx_assets once every producer ran.
function(vx_embed)
    cmake_parse_arguments(E "" "MEMBER;FILE" "DEPENDS" ${ARGN})
    if("${E_MEMBER}" STREQUAL "" OR "${E_FILE}" STREQUAL "")
        message(FATAL_ERROR "vx_embed needs MEMBER and FILE")
    endif()
    if(NOT IS_ABSOLUTE "${E_FILE}")
        message(FATAL_ERROR "vx_embed: ${E_MEMBER}: FILE must be an absolute path, not ${E_FILE}")
    endif()
    if(E_MEMBER MATCHES "[\t\n]" OR E_FILE MATCHES "[\t\n]")
        message(FATAL_ERROR "vx_embed: member names and paths cannot hold tabs or line breaks")
    endif()
    get_property(sealed GLOBAL PROPERTY VX_EMBED_SEALED)
    if(sealed)
        message(FATAL_ERROR "vx_embed: ${E_MEMBER} is registered after vx_assets was made; "
            "register it from assets/ or a directory added before it")
    endif()
    get_property(members GLOBAL PROPERTY VX_EMBED_MEMBERS)
    if("${E_MEMBER}" IN_LIST members)
        message(FATAL_ERROR "vx_embed: member ${E_MEMBER} is registered twice")
    endif()
    set_property(GLOBAL APPEND PROPERTY VX_EMBED_MEMBERS "${E_MEMBER}")
    set_property(GLOBAL APPEND PROPERTY VX_EMBED_FILES "${E_FILE}")
    set_property(GLOBAL APPEND PROPERTY VX_EMBED_DEPENDS ${E_DEPENDS})
endfunction()

# Static library <target> carrying FILES under the names MEMBERS (two lists of the same length),
# looked up through assets/Embedded.h. DEPENDS: targets that make the files.
function(vx_embed_library target)
    cmake_parse_arguments(L "" "" "MEMBERS;FILES;DEPENDS" ${ARGN})
    list(LENGTH L_MEMBERS count)
    list(LENGTH L_FILES file_count)
    if(NOT count EQUAL file_count)
        message(FATAL_ERROR "vx_embed_library(${target}): ${count} members but ${file_count} files")
    endif()
    set(manifest "")
    foreach(member file IN ZIP_LISTS L_MEMBERS L_FILES)
        string(APPEND manifest "${member}\t${file}\n")
    endforeach()
    set(manifest_file ${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest)
    file(GENERATE OUTPUT ${manifest_file} CONTENT "${manifest}")

    # The source is rewritten whenever a file changes, which reassembles its .incbin data.
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}_data.cpp)
    list(REMOVE_DUPLICATES L_DEPENDS)
    add_custom_command(OUTPUT ${source}
        COMMAND embed ${manifest_file} ${source} ${target}_blob
        DEPENDS embed ${manifest_file} ${L_FILES} ${L_DEPENDS}
        COMMENT "Embedding ${count} files into ${target}"
        VERBATIM)
    add_library(${target} STATIC ${PROJECT_SOURCE_DIR}/assets/Embedded.cpp ${source})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_features(${target} PUBLIC cxx_std_20)
    if(L_DEPENDS)
        add_dependencies(${target} ${L_DEPENDS})
    endif()
    vx_defaults(${target})
endfunction()
