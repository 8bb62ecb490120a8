// Draws the portraits into bundle sources for the content builder:
//   portrait_builder --source <repository folder> --out <folder>
// writes <out>/ui_metagame/ (a sprite per car of content/cars/CarList.json and element) and
// <out>/ui_metagame_model_model<N>/ (the drivers' portraits).

#include <cstdio>
#include <cstring>
#include <string>

#include "content/cars/CarListSource.h"
#include "content/portraits/PortraitBundles.h"

int main(int argc, char** argv) {
    std::string source, out;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--source")) source = argv[i + 1];
        if (!std::strcmp(argv[i], "--out")) out = argv[i + 1];
    }
    if (source.empty() || out.empty()) {
        std::fprintf(stderr, "usage: portrait_builder --source <repository folder> --out <folder>\n");
        return 2;
    }
    std::string error;
    auto cars = CarListSource::Load(CarListSource::DefaultPath(source), error);
    if (!cars || !PortraitBundles::Write(*cars, out, error)) {
        std::fprintf(stderr, "portrait_builder: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
