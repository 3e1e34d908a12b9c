# The warnings every target of ours compiles with, as one interface target linked privately, so
# they never leak to a project that links our libraries and never reach Qt's or GoogleTest's
# headers (those come in as system headers).
add_library(pemblor_warnings INTERFACE)
target_compile_options(pemblor_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wmissing-declarations
    $<$<BOOL:${PEMBLOR_WERROR}>:-Werror>)
