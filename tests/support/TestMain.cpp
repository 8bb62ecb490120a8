#include <gtest/gtest.h>

#include "engine/core/Application.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::Application::SetHeadless(true);
    return RUN_ALL_TESTS();
}
