# Runs one transcript: PROGRAM in KATALOG with WEJSCIE on standard input; its
# standard output, saved as WYNIK, must equal OCZEKIWANE byte for byte and the
# exit status must be 0.
get_filename_component(katalogwyniku ${WYNIK} DIRECTORY)
file(MAKE_DIRECTORY ${katalogwyniku})
execute_process(
  COMMAND ${EMULATOR} ${PROGRAM}
  WORKING_DIRECTORY ${KATALOG}
  INPUT_FILE ${WEJSCIE}
  OUTPUT_FILE ${WYNIK}
  RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "exit status ${status}, expected 0")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E compare_files ${WYNIK} ${OCZEKIWANE}
  RESULT_VARIABLE rozne)
if(rozne)
  find_program(DIFF diff)
  if(DIFF)
    execute_process(COMMAND ${DIFF} -u --text ${OCZEKIWANE} ${WYNIK})
  endif()
  message(FATAL_ERROR "output differs from ${OCZEKIWANE}; it is in ${WYNIK}")
endif()
