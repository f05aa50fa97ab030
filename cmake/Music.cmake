# The music is kept as a score, and rendered into the content folder beside the game.

add_executable(saltmarrow-music
    tools/music/main.cpp tools/music/Instruments.cpp tools/music/Score.cpp tools/music/Tape.cpp)
target_include_directories(saltmarrow-music PRIVATE ${PROJECT_SOURCE_DIR})
target_compile_options(saltmarrow-music PRIVATE -O2)

set(music_folder ${PROJECT_BINARY_DIR}/content/Music)
set(music_score ${PROJECT_SOURCE_DIR}/content/Music/shanty.score)
add_custom_command(OUTPUT ${music_folder}/shanty.wav
    COMMAND ${CMAKE_COMMAND} -E make_directory ${music_folder}
    COMMAND saltmarrow-music ${music_score} ${music_folder}/shanty.wav
    DEPENDS saltmarrow-music ${music_score}
    COMMENT "Rendering the music")
add_custom_target(music DEPENDS ${music_folder}/shanty.wav)
