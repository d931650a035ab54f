# Compiler options shared by every target, plus the build accelerators we use when
# the machine has them (ccache, mold or lld): later machines may have only two cores.
add_library(grocer_options INTERFACE)
target_compile_options(grocer_options INTERFACE -Wall -Wextra -Wpedantic)
if(GROCER_WERROR)
  target_compile_options(grocer_options INTERFACE -Werror)
endif()
if(GROCER_SANITIZE)
  target_compile_options(grocer_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(grocer_options INTERFACE -fsanitize=address,undefined)
endif()

find_program(GROCER_CCACHE ccache)
if(GROCER_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${GROCER_CCACHE})
endif()

find_program(GROCER_MOLD mold)
find_program(GROCER_LLD ld.lld)
if(GROCER_MOLD)
  target_link_options(grocer_options INTERFACE -fuse-ld=mold)
elseif(GROCER_LLD)
  target_link_options(grocer_options INTERFACE -fuse-ld=lld)
endif()
