# Runs one transcript: PROGRAM in KATALOG with the arguments of ARGUMENTY (one
# a line, every byte kept, when the file exists) and WEJSCIE on standard
# input (empty input when it does not exist). Standard output must equal OCZEKIWANE byte for
# byte; standard error BLEDY and the exit status STATUS, when those files
# exist (else nothing is asked of standard error, and the status must be 0).
# CEZAR_DANE is unset, so that only the folder's own languages are found.
# The locale is C, or the lines VAR=VALUE of SRODOWISKO when it exists (no
# other locale variable is then set); a case whose locale is not installed,
# or that asks for messages in a build without catalogues, is skipped.
get_filename_component(katalogwyniku ${WYNIK} DIRECTORY)
file(MAKE_DIRECTORY ${katalogwyniku})
# Read byte by byte: file(STRINGS) drops control characters and file(READ)
# turns CR LF into LF, and a case may end an argument with a CR. As a CMake
# list, an argument cannot hold ";" or an unmatched "[".
set(argumenty)
if(EXISTS ${ARGUMENTY})
  file(READ ${ARGUMENTY} szesnastkowo HEX)
  string(REGEX MATCHALL ".." bajty "${szesnastkowo}")
  set(argument "")
  foreach(bajt IN LISTS bajty)
    if(bajt STREQUAL "0a")
      list(APPEND argumenty "${argument}")
      set(argument "")
    else()
      math(EXPR kod "0x${bajt}")
      string(ASCII ${kod} znak)
      string(APPEND argument "${znak}")
    endif()
  endforeach()
  if(NOT argument STREQUAL "")
    list(APPEND argumenty "${argument}")
  endif()
endif()
if(NOT EXISTS ${WEJSCIE})
  # The case's own empty file: cases run in parallel.
  set(WEJSCIE ${WYNIK}.pusty)
  file(WRITE ${WEJSCIE} "")
endif()
set(srodowisko --unset=LANGUAGE --unset=LC_ALL --unset=LC_MESSAGES --unset=LC_CTYPE --unset=LANG)
if(EXISTS ${SRODOWISKO})
  file(STRINGS ${SRODOWISKO} zmienne)
  execute_process(COMMAND locale -a OUTPUT_VARIABLE zainstalowane ERROR_QUIET)
  string(TOLOWER "${zainstalowane}" zainstalowane)
  string(REPLACE "\n" ";" zainstalowane "${zainstalowane}")
  foreach(zmienna IN LISTS zmienne)
    list(APPEND srodowisko "${zmienna}")
    if(NOT zmienna MATCHES "^(LC_[A-Z]+|LANG)=(.*)$")
      continue()
    endif()
    set(lokalizacja "${CMAKE_MATCH_2}")
    if(lokalizacja MATCHES "^(C|POSIX)$")
      continue()
    endif()
    if(NOT TLUMACZENIA)
      message("SKIPPED: built without message catalogues")
      return()
    endif()
    # locale -a writes pl_PL.UTF-8 as pl_PL.utf8.
    string(TOLOWER "${lokalizacja}" nazwa)
    string(FIND "${nazwa}" "." kropka)
    if(kropka GREATER -1)
      string(SUBSTRING "${nazwa}" 0 ${kropka} przed)
      string(SUBSTRING "${nazwa}" ${kropka} -1 kodowanie)
      string(REPLACE "-" "" kodowanie "${kodowanie}")
      set(nazwa "${przed}${kodowanie}")
    endif()
    list(FIND zainstalowane "${nazwa}" jest)
    if(jest EQUAL -1)
      message("SKIPPED: the locale ${lokalizacja} is not installed")
      return()
    endif()
  endforeach()
elseif(EMULATOR)
  # wine hands the program its arguments as the locale's encoding reads
  # them: UTF-8, as they are written here. (Windows has no catalogues.)
  list(APPEND srodowisko LC_ALL=C.UTF-8)
else()
  list(APPEND srodowisko LC_ALL=C)
endif()
# Under a loaded machine wine now and then fails to start the program at
# all: status 1 and not a byte on either output. That is tried again, twice
# at most; a program that really fails so fails every time.
foreach(proba 1 2 3)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=CEZAR_DANE ${srodowisko} ${EMULATOR} ${PROGRAM} ${argumenty}
    WORKING_DIRECTORY ${KATALOG}
    INPUT_FILE ${WEJSCIE}
    OUTPUT_FILE ${WYNIK}
    ERROR_FILE ${WYNIK}.err
    RESULT_VARIABLE status)
  file(SIZE ${WYNIK} wypisane)
  file(SIZE ${WYNIK}.err wypisanebledy)
  if(NOT EMULATOR OR NOT status STREQUAL "1" OR wypisane GREATER 0 OR wypisanebledy GREATER 0)
    break()
  endif()
  message("wine gave status 1 and no output: trying again")
endforeach()

set(oczekiwany 0)
if(EXISTS ${STATUS})
  file(STRINGS ${STATUS} oczekiwany LIMIT_COUNT 1)
endif()
set(bledy)
if(NOT status STREQUAL oczekiwany)
  list(APPEND bledy "exit status ${status}, expected ${oczekiwany}")
endif()

function(porownaj_plik wynik oczekiwane)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E compare_files ${wynik} ${oczekiwane}
    RESULT_VARIABLE rozne)
  if(rozne)
    find_program(DIFF diff)
    if(DIFF)
      execute_process(COMMAND ${DIFF} -u --text ${oczekiwane} ${wynik})
    endif()
    set(bledy ${bledy} "${wynik} differs from ${oczekiwane}" PARENT_SCOPE)
  endif()
endfunction()

porownaj_plik(${WYNIK} ${OCZEKIWANE})
if(EXISTS ${BLEDY})
  porownaj_plik(${WYNIK}.err ${BLEDY})
endif()
if(bledy)
  string(REPLACE ";" "\n" bledy "${bledy}")
  message(FATAL_ERROR "${bledy}")
endif()
