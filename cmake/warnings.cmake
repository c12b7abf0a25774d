# Warnings for the project's own targets (not for Qt's generated code).
function(radio_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Woverloaded-virtual -Wimplicit-fallthrough
    # A designated initializer leaves out the members whose defaults it
    # keeps (g++ 12 warns for it; later versions do not).
    -Wno-missing-field-initializers)
  if(RADIO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
