# Extracts the program's messages into the template WYNIK with xgettext:
# ZRODLA (separated by commas, relative to KORZEN), _(), N_() and tlumaczn() as in
# console/io/tlumaczenie.h, sformatuj's first argument a printf format. A file
# only, no line, is named beside each message, so that the template changes
# only when the messages do; the date is left out for the same reason. No
# source encoding is given: xgettext then refuses a message or a comment for
# translators beyond ASCII, as the texts of the C locale are.
string(REPLACE "," ";" zrodla "${ZRODLA}")
execute_process(
  COMMAND ${XGETTEXT} --language=C++
    --keyword=_ --keyword=N_ --keyword=tlumaczn:1,2
    --flag=_:1:pass-c-format --flag=N_:1:pass-c-format
    --flag=tlumaczn:1:pass-c-format --flag=tlumaczn:2:pass-c-format
    --flag=sformatuj:1:c-format
    --add-comments=TRANSLATORS: --add-location=file --sort-by-file
    --package-name=cezar --package-version=${WERSJA}
    --copyright-holder=cezar\ maintainers
    --msgid-bugs-address=maintainers@users.noreply.c-seed-a9a70593.example
    --output=${WYNIK}.nowy ${zrodla}
  WORKING_DIRECTORY ${KORZEN}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "xgettext failed")
endif()
file(READ ${WYNIK}.nowy tresc)
string(REGEX REPLACE "\"POT-Creation-Date: [^\"]*\\\\n\"\n" "" tresc "${tresc}")
file(WRITE ${WYNIK} "${tresc}")
file(REMOVE ${WYNIK}.nowy)
