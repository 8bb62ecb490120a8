#pragma once
// The default car list of the source tree, as the content build reads it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "content/cars/CarListSource.h"

namespace cars_test {

inline std::vector<CarListEntry> DefaultCars() {
    std::string error;
    auto cars = CarListSource::Load(CarListSource::DefaultPath(std::getenv("GAME_SOURCE_DIR")), error);
    EXPECT_TRUE(cars) << error;
    return cars ? *cars : std::vector<CarListEntry>{};
}

}  // namespace cars_test
