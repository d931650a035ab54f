# Compiler options shared by every target, plus the build accelerators we use when
# the machine has them (ccache, lld or mold): later machines may have only two cores.
add_library(grocer_options INTERFACE)
target_compile_options(grocer_options INTERFACE -Wall -Wextra -Wpedantic)
# Narrowing, shadowing and slicing mistakes the default set lets through. System headers
# (SDL, Box2D, GoogleTest, JSON) come in through -isystem and stay quiet.
target_compile_options(grocer_options INTERFACE -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast
                       -Wnon-virtual-dtor -Woverloaded-virtual -Wnull-dereference)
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

# lld first: mold 1.10 (Debian 12) aborts on an assertion while linking the test program.
find_program(GROCER_LLD ld.lld)
find_program(GROCER_MOLD mold)
if(GROCER_LLD)
  target_link_options(grocer_options INTERFACE -fuse-ld=lld)
elseif(GROCER_MOLD)
  target_link_options(grocer_options INTERFACE -fuse-ld=mold)
endif()
