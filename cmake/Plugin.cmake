# Game plug-ins are real 32-bit PE DLLs that hold data only. They are built from C with clang for the
# i686 Windows target and linked by lld-link; nothing of the host's C library goes in.
#
# zovaz_add_plugin(NAME SOURCES... [BASE address] [EXPORTS name...] [OUTPUT_DIR dir] [ALLOW_IMPORTS])
# builds ${OUTPUT_DIR}/${NAME}.dll (default: the current binary dir) and a target ${NAME}_dll.
# Unless ALLOW_IMPORTS is given, the build fails when the DLL lacks an export table or a .reloc
# section, or has an import table. The build is reproducible (no time stamp), and its import
# library stays beside the objects (${NAME}.objs/${NAME}.lib), out of the play folder.
find_program(ZOVAZ_CLANG NAMES clang clang-14 REQUIRED)
find_program(ZOVAZ_LLD_LINK NAMES lld-link lld-link-14 REQUIRED)
find_program(ZOVAZ_LLVM_READOBJ NAMES llvm-readobj llvm-readobj-14 REQUIRED)

function(zovaz_add_plugin NAME)
  cmake_parse_arguments(P "ALLOW_IMPORTS" "BASE;OUTPUT_DIR;ENTRY" "SOURCES;EXPORTS;LINK_FLAGS" ${ARGN})
  if(NOT P_BASE)
    set(P_BASE 0x10000000)
  endif()
  if(NOT P_OUTPUT_DIR)
    set(P_OUTPUT_DIR ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  if(NOT P_ENTRY)
    set(P_ENTRY DllMain)
  endif()
  set(objdir ${CMAKE_CURRENT_BINARY_DIR}/${NAME}.objs)
  set(objects)
  foreach(src IN LISTS P_SOURCES)
    get_filename_component(abs ${src} ABSOLUTE)
    get_filename_component(stem ${src} NAME_WE)
    set(obj ${objdir}/${stem}.obj)
    add_custom_command(
      OUTPUT ${obj}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${objdir}
      COMMAND ${ZOVAZ_CLANG} --target=i686-pc-windows-msvc -ffreestanding -fno-builtin -O1
              -Wall -Werror -I${PROJECT_SOURCE_DIR} -MD -MF ${obj}.d -c ${abs} -o ${obj}
      DEPENDS ${abs}
      DEPFILE ${obj}.d
      COMMENT "Compiling plug-in source ${src}"
      VERBATIM)
    list(APPEND objects ${obj})
  endforeach()
  set(export_flags)
  foreach(e IN LISTS P_EXPORTS)
    list(APPEND export_flags /export:${e})
  endforeach()
  set(dll ${P_OUTPUT_DIR}/${NAME}.dll)
  set(check_cmd)
  if(NOT P_ALLOW_IMPORTS)
    set(check_cmd COMMAND ${CMAKE_COMMAND} -DREADOBJ=${ZOVAZ_LLVM_READOBJ} -DDLL=${dll}
                          -P ${PROJECT_SOURCE_DIR}/cmake/CheckPlugin.cmake)
  endif()
  add_custom_command(
    OUTPUT ${dll}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${P_OUTPUT_DIR}
    COMMAND ${ZOVAZ_LLD_LINK} /dll /nodefaultlib /entry:${P_ENTRY} /base:${P_BASE} /machine:x86
            /subsystem:windows /Brepro /implib:${objdir}/${NAME}.lib ${export_flags} ${P_LINK_FLAGS}
            /out:${dll} ${objects}
    ${check_cmd}
    DEPENDS ${objects} ${PROJECT_SOURCE_DIR}/cmake/CheckPlugin.cmake
    COMMENT "Linking plug-in ${NAME}.dll"
    VERBATIM)
  add_custom_target(${NAME}_dll ALL DEPENDS ${dll})
  set_target_properties(${NAME}_dll PROPERTIES DLL_PATH ${dll})
endfunction()
