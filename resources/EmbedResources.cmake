cmake_policy(VERSION 3.25)
# Writes OUTPUT, a C++ source that holds every SOURCE_DIR/<id>_<name>[.<variant>].bmp as a byte array
# and the table that FindResourceBytes searches. Run by resources/CMakeLists.txt at build time.
file(GLOB pictures ${SOURCE_DIR}/*.bmp)
list(SORT pictures)
set(arrays "")
set(entries "")
set(seen "")
foreach(picture IN LISTS pictures)
  get_filename_component(name ${picture} NAME)
  if(NOT name MATCHES "^([0-9]+)_[a-z0-9_]+(\\.([a-z0-9]+))?\\.bmp$")
    message(FATAL_ERROR "${name}: a resource file is named <id>_<name>[.<variant>].bmp")
  endif()
  set(id ${CMAKE_MATCH_1})
  set(variant "${CMAKE_MATCH_3}")
  if("${id}.${variant}" IN_LIST seen)
    message(FATAL_ERROR "${name}: resource ${id} exists twice")
  endif()
  list(APPEND seen "${id}.${variant}")
  string(MAKE_C_IDENTIFIER "resource${id}_${variant}" array)
  file(READ ${picture} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)"
         "\\1\n    " bytes "${bytes}")
  string(APPEND arrays "// ${name}\nconst uint8_t ${array}[] = {\n    ${bytes}\n};\n")
  string(APPEND entries "    {${id}, \"${variant}\", ${array}, sizeof ${array}},\n")
endforeach()
file(WRITE ${OUTPUT}.tmp
"// Made from resources/*.bmp at build time; edit the pictures, not this file.
#include \"resources/resource_table.h\"

namespace {
${arrays}}  // namespace

const ResourceEntry resourceTable[] = {
${entries}};
const int resourceTableCount = sizeof resourceTable / sizeof resourceTable[0];
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
