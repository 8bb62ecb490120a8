/*
 * Runs the tests headless; folder variables already set in the environment win over the built-in
 * defaults.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Application.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("GAME_SOURCE_DIR", GAME_SOURCE_DIR_DEFAULT, 0);
    setenv("GAME_BINARY_DIR", GAME_BINARY_DIR_DEFAULT, 0);
    engine::Application::SetHeadless(true);
    return RUN_ALL_TESTS();
}
