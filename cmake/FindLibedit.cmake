# Finds libedit (BSD licence), whose readline interface edits the menu's
# lines in a terminal: Libedit::Libedit, its headers alone (cezar loads the
# library itself, only when it edits a line), and Libedit_SONAME, the name
# it is loaded by.
find_path(Libedit_INCLUDE_DIR editline/readline.h)
find_library(Libedit_LIBRARY NAMES edit)
if(Libedit_LIBRARY AND NOT Libedit_SONAME)
  # The file the development link points at is NAME.so.MAJOR.MINOR...,
  # whose NAME.so.MAJOR is the soname by the ELF convention Debian keeps.
  get_filename_component(libedit_plik "${Libedit_LIBRARY}" REALPATH)
  get_filename_component(libedit_plik "${libedit_plik}" NAME)
  if(libedit_plik MATCHES "^(lib[^.]+\\.so\\.[0-9]+)")
    set(Libedit_SONAME "${CMAKE_MATCH_1}" CACHE STRING "The name libedit is loaded by")
  endif()
endif()
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Libedit REQUIRED_VARS Libedit_LIBRARY Libedit_INCLUDE_DIR Libedit_SONAME)
if(Libedit_FOUND AND NOT TARGET Libedit::Libedit)
  add_library(Libedit::Libedit INTERFACE IMPORTED)
  set_target_properties(Libedit::Libedit PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${Libedit_INCLUDE_DIR}"
    INTERFACE_COMPILE_DEFINITIONS "CEZAR_LIBEDIT=\"${Libedit_SONAME}\""
    INTERFACE_LINK_LIBRARIES "${CMAKE_DL_LIBS}")
endif()
mark_as_advanced(Libedit_INCLUDE_DIR Libedit_LIBRARY Libedit_SONAME)
