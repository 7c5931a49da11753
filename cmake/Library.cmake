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
