# One test program for the engine and one for each folder of the framework and the game. CTest runs every case in a
# process of its own, and every script in tests/play/ through the driver.

find_package(GTest REQUIRED)
include(GoogleTest)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

saltmarrow_sources(support_sources tests/support)
add_library(test_support STATIC ${support_sources})
target_link_libraries(test_support PUBLIC engine GTest::gtest GTest::gmock GTest::gtest_main)
target_precompile_headers(test_support PRIVATE ${SALTMARROW_PRECOMPILED_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
set_source_files_properties(tests/support/EngineTest.cpp PROPERTIES
    COMPILE_DEFINITIONS "SALTMARROW_FIXTURES=\"${PROJECT_SOURCE_DIR}/tests/fixtures\"")

# Shared helpers of a layer's tests, from tests/<layer>/support/.
function(saltmarrow_test_support layer)
    saltmarrow_sources(sources tests/${layer}/support)
    add_library(test_support_${layer} STATIC ${sources})
    target_link_libraries(test_support_${layer} PUBLIC ${layer} test_support PRIVATE ${ARGN})
endfunction()

function(saltmarrow_tests name folder support)
    saltmarrow_sources(sources ${folder})
    if(sources)
        saltmarrow_executable(${name} SOURCES ${sources} LAYERS ${ARGN} PRECOMPILED_FROM test_support)
        target_link_libraries(${name} PRIVATE ${support})
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
    endif()
endfunction()

function(saltmarrow_tests_by_folder layer support)
    file(GLOB folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests/${layer} tests/${layer}/*)
    list(REMOVE_ITEM folders support)
    foreach(folder IN LISTS folders)
        saltmarrow_tests(test_${layer}_${folder} tests/${layer}/${folder} "${support}" ${ARGN})
    endforeach()
endfunction()

saltmarrow_test_support(framework PkgConfig::HTTPLIB OpenSSL::SSL)
saltmarrow_test_support(game)
target_precompile_headers(test_support_game REUSE_FROM test_support)

saltmarrow_tests(test_engine tests/engine "test_support" engine)
target_link_libraries(test_engine PRIVATE PkgConfig::HTTPLIB OpenSSL::SSL)
# The window's test opens one on SDL's display that shows nothing; SDL's own flags would not suit the other sources.
target_link_libraries(test_engine PRIVATE $<LINK_ONLY:PkgConfig::SDL>)
set_source_files_properties(tests/engine/render/WindowPictureTest.cpp TARGET_DIRECTORY test_engine PROPERTIES
    INCLUDE_DIRECTORIES "$<TARGET_PROPERTY:PkgConfig::SDL,INTERFACE_INCLUDE_DIRECTORIES>")
saltmarrow_tests_by_folder(framework "test_support_framework" framework engine)
saltmarrow_tests_by_folder(game "test_support_game" game framework engine)

file(GLOB scripts CONFIGURE_DEPENDS tests/play/*.play)
list(FILTER scripts EXCLUDE REGEX "/campaign\\.play$")
# Only a build with the debug console can press its buttons.
if(NOT SALTMARROW_DEBUG_TOOLS)
    list(FILTER scripts EXCLUDE REGEX "/console\\.play$")
endif()
foreach(script IN LISTS scripts)
    cmake_path(GET script STEM name)
    add_test(NAME play.${name} COMMAND saltmarrow-driver play ${script})
endforeach()

# The whole story, on seeds played side by side. Under the sanitizers one seed takes long enough.
# scripts/story-seeds.sh plays it on as many seeds as wanted.
set(campaign_seeds 1)
if(NOT SALTMARROW_SANITIZERS)
    list(APPEND campaign_seeds 2 3 4 5 6 7 8)
endif()
foreach(seed IN LISTS campaign_seeds)
    add_test(NAME play.campaign.seed${seed}
        COMMAND saltmarrow-driver play ${PROJECT_SOURCE_DIR}/tests/play/campaign.play --seed ${seed})
    set_tests_properties(play.campaign.seed${seed} PROPERTIES TIMEOUT 3600 LABELS long)
endforeach()

# Any change to the game gives a seed another run, so each case asks to reach only what it can hardly miss.
function(saltmarrow_monkey name reach)
    add_test(NAME monkey.${name} COMMAND saltmarrow-driver monkey ${ARGN} --frames 12000 --gifts on --reach ${reach}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/tests/monkey)
endfunction()
saltmarrow_monkey(new merge,deliver)
saltmarrow_monkey(early control,fumble early.play)
saltmarrow_monkey(middle control,touch middle.play)
saltmarrow_monkey(late sail late.play)

# The driver's own scripts are played on a scene without the game.
foreach(name touches covered counters)
    add_test(NAME driver.${name} COMMAND saltmarrow-driver play ${PROJECT_SOURCE_DIR}/tests/driver/${name}.play
        --overlay ${PROJECT_SOURCE_DIR}/tests/fixtures --scene Templates/Driver/Harbour)
endforeach()
set_tests_properties(driver.covered PROPERTIES PASS_REGULAR_EXPRESSION "covered.play:2: .*would land on .*Lid")
# How the driver sails, in the game itself.
add_test(NAME driver.harbours COMMAND saltmarrow-driver play ${PROJECT_SOURCE_DIR}/tests/driver/harbours.play)
# The screen check in the game: the marked title of the loading screen, and the lesson's finger over the very heap it
# points at, pass; the same pin under a finger that points at a place does not.
foreach(name loading pointed)
    add_test(NAME driver.${name} COMMAND saltmarrow-driver play ${PROJECT_SOURCE_DIR}/tests/driver/${name}.play)
endforeach()
add_test(NAME driver.pointed_place COMMAND saltmarrow-driver play ${PROJECT_SOURCE_DIR}/tests/driver/pointed_place.play
    --overlay ${PROJECT_SOURCE_DIR}/tests/fixtures/finger_on_a_place)
set_tests_properties(driver.pointed_place PROPERTIES PASS_REGULAR_EXPRESSION
    "pointed_place.play:6: .*Container/Pin stands over the place at [0-9]+ [0-9]+ that the tutorial points at")
# The screen check, on scenes of their own.
foreach(scene Apart Overlapping Stacked)
    string(TOLOWER ${scene} name)
    add_test(NAME driver.${name} COMMAND saltmarrow-driver play ${PROJECT_SOURCE_DIR}/tests/driver/${name}.play
        --overlay ${PROJECT_SOURCE_DIR}/tests/fixtures --scene Templates/Driver/${scene})
endforeach()
set_tests_properties(driver.overlapping PROPERTIES PASS_REGULAR_EXPRESSION
    "texts [^ ]*Interface/Bow and [^ ]*Interface/Stern overlap.*text [^ ]*Box/Long is cut by [^ ]*Interface/Box.*text [^ ]*Sign/Words is cut by [^ ]*Sign/Edge.*_FloatingUI/Hit is drawn over [^ ]*Interface/Panel")

add_test(NAME content.sound COMMAND saltmarrow-driver check-content)
# A merge table with a misspelt member and a misspelt id, after which nobody can make the first log.
add_test(NAME content.faulty COMMAND saltmarrow-driver check-content
    --overlay ${PROJECT_SOURCE_DIR}/tests/fixtures/faulty_content)
set_tests_properties(content.faulty PROPERTIES PASS_REGULAR_EXPRESSION
    "sparkle: unknown member.*wood_raw_1: output: 'wood_raw_two' is no.*order_sawmill_0: wood_raw_2: cannot be had")
# Mission texts that send the player the wrong way: a merge of the beams that the order wants whole, and a rope coil
# where the order wants a hemp sheaf.
add_test(NAME content.misleading_missions COMMAND saltmarrow-driver check-content
    --overlay ${PROJECT_SOURCE_DIR}/tests/fixtures/misleading_missions)
set_tests_properties(content.misleading_missions PROPERTIES PASS_REGULAR_EXPRESSION
    "build_boathouse_0: missionDescription: asks to merge Beam.*merging them makes Ship's Ribs.*build_ropewalk_0: missionDescription: names Rope Coil \\(rope_2\\)")
# Cards that promise what the orders refuse: a hank of rope worth 2 rope where orders want other rope by name, a tuna
# worth 4 fish where the racks want mackerel, and an iron chain that counts for less than an order counts it.
add_test(NAME content.promising_cards COMMAND saltmarrow-driver check-content
    --overlay ${PROJECT_SOURCE_DIR}/tests/fixtures/promising_cards)
set_tests_properties(content.promising_cards PROPERTIES PASS_REGULAR_EXPRESSION
    "rope_1: card: says it is worth 2 rope, but .* refuses it.*iron_2: card: says it counts as 2 iron, but an order for any iron counts it as 4.*catch_2: card: says it is worth 4 fish, but order_smokehouse_0 wants mackerel \\(catch_1\\)")
# The first island is no island, the wreck has lost the tag by which the game finds it, and the last two ship levels
# change places, so the deck shrinks.
add_test(NAME content.faulty_world COMMAND saltmarrow-driver check-content
    --overlay ${PROJECT_SOURCE_DIR}/tests/fixtures/faulty_world)
set_tests_properties(content.faulty_world PROPERTIES PASS_REGULAR_EXPRESSION
    "initialLevel: a new game must begin on an island.*tag: 'ship_wreck' is no.*ship_level_2: Tiles: has fewer \"ship\" cells than ship_level_3")
# The ship's hit points are bound under a misspelt key, so the label shows nothing and the value is never seen.
add_test(NAME content.faulty_bindings COMMAND saltmarrow-driver check-content
    --overlay ${PROJECT_SOURCE_DIR}/tests/fixtures/faulty_bindings)
set_tests_properties(content.faulty_bindings PROPERTIES PASS_REGULAR_EXPRESSION
    "ship.hp.curent.value: is bound, and nothing writes it.*ship.hp.current.value: binding: is written, and no template binds it")
