# Installs the build into a fresh prefix and runs the installed program from
# another folder, with CEZAR_DANE unset: it must find every shipped language
# in the prefix's share/cezar/dane/ and its messages in share/locale/, and
# the manual page and the completion must be where man and bash look.
set(prefiks ${BINARY}/instalacja)
file(REMOVE_RECURSE ${prefiks})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BINARY} --prefix ${prefiks}
  OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()
foreach(plik share/man/man1/cezar.1.gz share/man/pl/man1/cezar.1.gz share/bash-completion/completions/cezar
    share/doc/cezar/copyright share/cezar/dane/polski-utf8.txt share/cezar/dane/polski-utf8.ngramy)
  if(NOT EXISTS ${prefiks}/${plik})
    message(FATAL_ERROR "not installed: ${plik}")
  endif()
endforeach()
file(GLOB jezyki RELATIVE ${SOURCE}/dane ${SOURCE}/dane/*.txt)
list(LENGTH jezyki ile)
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=CEZAR_DANE ${prefiks}/bin/cezar jezyki
  WORKING_DIRECTORY ${prefiks}
  OUTPUT_VARIABLE lista RESULT_VARIABLE status)
string(REGEX MATCHALL "[^\n]+\n" wiersze "${lista}")
list(LENGTH wiersze znalezione)
if(NOT status EQUAL 0 OR NOT znalezione EQUAL ile OR NOT lista MATCHES "polski-utf8 +35  UTF-8     ${prefiks}/share/cezar/dane/  pl  Polish +polski\n")
  message(FATAL_ERROR "the installed cezar found ${znalezione} of ${ile} languages:\n${lista}")
endif()
# The catalogues, found from the installed program in its own prefix (the
# build was configured for another).
if(TLUMACZENIA)
  foreach(jezyk en pl)
    if(NOT EXISTS ${prefiks}/share/locale/${jezyk}/LC_MESSAGES/cezar.mo)
      message(FATAL_ERROR "not installed: share/locale/${jezyk}/LC_MESSAGES/cezar.mo")
    endif()
  endforeach()
  execute_process(COMMAND locale -a OUTPUT_VARIABLE lokalizacje ERROR_QUIET)
  if(lokalizacje MATCHES "(^|\n)pl_PL\\.utf8\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LC_ALL --unset=LANGUAGE LANG=pl_PL.UTF-8
        ${prefiks}/bin/cezar szyfruj -k
      WORKING_DIRECTORY ${prefiks}
      ERROR_VARIABLE komunikat)
    if(NOT komunikat STREQUAL "cezar: szyfruj: opcja -k wymaga wartości\ncezar: zob. cezar --help\n")
      message(FATAL_ERROR "the installed cezar in pl_PL.UTF-8 said:\n${komunikat}")
    endif()
  endif()
endif()
