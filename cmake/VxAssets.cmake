# Content the game embeds. Every producer (atlases, fonts, sounds, data sets, skeletons, particle
# settings) registers each file it makes under the member name the packs look it up by:
#   vx_embed(MEMBER <name> FILE <absolute path> [DEPENDS <target>...])
# assets/CMakeLists.txt turns the registrations into the library vx_assets once every producer ran.
function(vx_embed)
    cmake_parse_arguments(E "" "MEMBER;FILE" "DEPENDS" ${ARGN})
    if(NOT E_MEMBER OR NOT E_FILE)
        message(FATAL_ERROR "vx_embed needs MEMBER and FILE")
    endif()
    set_property(GLOBAL APPEND PROPERTY VX_EMBED_MEMBERS "${E_MEMBER}")
    set_property(GLOBAL APPEND PROPERTY VX_EMBED_FILES "${E_FILE}")
    set_property(GLOBAL APPEND PROPERTY VX_EMBED_DEPENDS ${E_DEPENDS})
endfunction()
