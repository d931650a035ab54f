# Every scene file under data/Scenes/ is opened headless by the program that shows its folder,
# run for a few hundred frames, and must exit cleanly: exit code 0 and nothing logged as an error
# (nor reported by the sanitizers). This catches a scene that no longer loads and a program that
# crashes on the way out. The files are globbed when CMake configures, and again at each build
# once one is added or removed, so a new scene gets its test (SceneSmoke.<path without .json>) by itself.
#
# Which program opens a scene: the first entry whose prefix starts the scene's path under
# data/Scenes/. The empty prefix takes every other scene, so it stays last; a new folder with its
# own program is one more line above it (for example "World/=world-demo"); the program must be
# defined before the tests folder is added.
set(GROCER_SCENE_PROGRAMS
  "World/=world-demo"
  "Visitors/=visitors-demo"
  "UiDemo=ui-demo"
  "=engine-demo")
set(GROCER_SCENE_SMOKE_FRAMES 300)

set(scene_root ${PROJECT_SOURCE_DIR}/data/Scenes)
file(GLOB_RECURSE grocer_scene_files CONFIGURE_DEPENDS RELATIVE ${scene_root} ${scene_root}/*.json)
foreach(scene IN LISTS grocer_scene_files)
  set(program "")
  foreach(entry IN LISTS GROCER_SCENE_PROGRAMS)
    string(FIND "${entry}" "=" split)
    string(SUBSTRING "${entry}" 0 ${split} prefix)
    math(EXPR after "${split} + 1")
    string(SUBSTRING "${entry}" ${after} -1 candidate)
    string(FIND "${scene}" "${prefix}" at)
    if(at EQUAL 0)
      set(program ${candidate})
      break()
    endif()
  endforeach()
  if(NOT TARGET ${program})
    message(WARNING "No program opens data/Scenes/${scene} (wanted: '${program}'); it has no smoke test.")
    continue()
  endif()
  string(REGEX REPLACE "\\.json$" "" name "${scene}")
  string(MAKE_C_IDENTIFIER "${name}" picture)
  add_test(NAME "SceneSmoke.${name}"
           COMMAND $<TARGET_FILE:${program}> --scene ${scene_root}/${scene}
                   --screenshot ${CMAKE_CURRENT_BINARY_DIR}/scenes/${picture}.png
                   --frames ${GROCER_SCENE_SMOKE_FRAMES})
  # A program that saves writes into the build folder, never into the user's data folder.
  set_tests_properties("SceneSmoke.${name}" PROPERTIES
    ENVIRONMENT "GROCER_DATA_HOME=${CMAKE_CURRENT_BINARY_DIR}/scenes/${picture}-data"
    FAIL_REGULAR_EXPRESSION "\\[error\\]|ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:"
    TIMEOUT 120)
endforeach()
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/scenes)
