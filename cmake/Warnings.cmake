# The presets CI builds hold our code to -Werror; a plain build only warns, since other compilers and
# optimisation levels raise false positives. Third-party headers are included as system headers.
option(BRINEWICK_WERROR "Treat warnings in our own code as errors" OFF)
function(brinewick_warnings target)
  # Designated initializers that leave members at their defaults are an idiom here, not a slip.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
  if(BRINEWICK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
