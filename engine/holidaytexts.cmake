# Writes the countries' holiday files (resources/holidays/xx.txt) into one C++
# source as string constants, so that the engine reads them without any I/O:
#   cmake -DDIR=<folder of the files> -DOUTPUT=<source> -P holidaytexts.cmake
# The source is rewritten only when a file changed.
file(GLOB files ${DIR}/*.txt)
list(SORT files)
set(delimiter "rules")
set(entries "")
foreach(file IN LISTS files)
  get_filename_component(name ${file} NAME_WE)
  string(TOUPPER ${name} code)
  file(READ ${file} text)
  string(FIND "${text}" ")${delimiter}\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${file} holds the end of the raw string it is compiled into")
  endif()
  string(APPEND entries "    {\"${code}\", R\"${delimiter}(${text})${delimiter}\"},\n")
endforeach()
list(LENGTH files count)
file(WRITE ${OUTPUT}.new "// Made by engine/holidaytexts.cmake from resources/holidays/; not to be edited.
#include \"engine/holidays.h\"

#include <array>

namespace engine {
namespace {

constexpr std::array<BuiltInHolidays, ${count}> files{{
${entries}}};

} // namespace

std::span<const BuiltInHolidays> builtInHolidays()
{
    return files;
}

} // namespace engine
")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
