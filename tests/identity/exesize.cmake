# The version record says the program file is under 2 MB, photographs
# included: true of the stripped front, windows module and print module
# together, as a release ships them (the web module is the web engine's and
# counts apart).
find_program(STRIP NAMES strip REQUIRED)
set(total 0)
foreach(file ${PROGRAM} ${WINDOWS} ${PRINT})
  get_filename_component(name ${file} NAME)
  execute_process(COMMAND ${STRIP} -o ${STRIPPED}-${name} ${file} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "could not strip ${file}")
  endif()
  file(SIZE ${STRIPPED}-${name} size)
  message(STATUS "stripped ${name}: ${size} bytes")
  math(EXPR total "${total} + ${size}")
endforeach()
message(STATUS "the program: ${total} bytes")
if(NOT total LESS 2000000)
  message(FATAL_ERROR "the stripped program is ${total} bytes, not under 2 MB")
endif()
