# figuras_layer(TARGET [HEADERS h...]): gives TARGET an include directory that
# holds links to its own headers only (all *.h of its folder by default), under
# their paths from the root, so "platform/rtl/Exception.h" still reads the
# same. A target sees a layer's headers only if it links that layer: the build
# itself keeps dependencies pointing downwards, header-only code included.
function(figuras_layer target)
    cmake_parse_arguments(ARG "" "" "HEADERS" ${ARGN})
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(headers ${ARG_HEADERS})
    if(NOT headers)
        file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
             ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    endif()
    # Anew at each configure, so a removed header leaves no link behind.
    file(REMOVE_RECURSE ${root})
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(header IN LISTS headers)
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${root}/${folder}/${header} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC ${root})
endfunction()
