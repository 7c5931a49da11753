# zovaz_add_library(NAME) makes a static library of every .cpp file beside the calling CMakeLists.
# A folder whose sources are not written yet gets an empty translation unit, so that the targets
# that link it exist from the start.
function(zovaz_add_library NAME)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${NAME} STATIC ${sources})
endfunction()

# zovaz_area_library(STEM OUT): the library that bench/ and fuzz/ programs named <area>_<name>
# link, chosen by the area at the start of the file name.
function(zovaz_area_library STEM OUT)
  string(REGEX MATCH "^[a-z]+" area ${STEM})
  set(libs files=zovaz_platform_files loader=zovaz_platform_loader canvas=zovaz_platform_canvas
           window=zovaz_platform_window engine=zovaz_engine games=zovaz_games render=zovaz_render
           shell=zovaz_shell)
  foreach(pair IN LISTS libs)
    if(pair MATCHES "^${area}=(.*)$")
      set(${OUT} ${CMAKE_MATCH_1} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "${STEM}: no library for the area '${area}'")
endfunction()
