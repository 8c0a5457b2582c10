# Arrows point down only: app on gui on core. A core file that includes a
# header of the windows or of the entry points, or a window file that
# includes an entry point's header, stops the configuration.
function(tabro_check_includes folder forbidden)
  file(GLOB_RECURSE sources ${CMAKE_SOURCE_DIR}/src/${folder}/*.h ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^#include \"(${forbidden})/")
    if(includes)
      file(RELATIVE_PATH shown ${CMAKE_SOURCE_DIR} ${source})
      message(FATAL_ERROR "${shown} reaches above its folder: ${includes}")
    endif()
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sources})
endfunction()
tabro_check_includes(core "gui|app")
tabro_check_includes(gui "app")
