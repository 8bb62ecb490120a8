// Turns the default car list into bundle sources for the content builder:
//   car_builder --source <repository folder> --out <folder>
// writes <out>/car-<name>/ for every car of content/cars/CarList.json and <out>/car-effects/.

#include <cstdio>
#include <cstring>
#include <string>

#include "content/cars/CarBundleSources.h"

int main(int argc, char** argv) {
    std::string source, out;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--source")) source = argv[i + 1];
        if (!std::strcmp(argv[i], "--out")) out = argv[i + 1];
    }
    if (source.empty() || out.empty()) {
        std::fprintf(stderr, "usage: car_builder --source <repository folder> --out <folder>\n");
        return 2;
    }
    std::string error;
    auto cars = CarListSource::Load(CarListSource::DefaultPath(source), error);
    if (!cars || !CarBundleSources::Write(*cars, out, error)) {
        std::fprintf(stderr, "car_builder: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
