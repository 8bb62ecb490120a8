// Turns the default car list into bundle sources for the content builder:
//   car_builder --source <repository folder> --out <folder>
// writes <out>/car-<name>/ for every car of content/cars/CarList.json and <out>/car-effects/.

#include <string>

#include "content/cars/CarBundleSources.h"
#include "content/content_step/ContentStep.h"

int main(int argc, char** argv) {
    return content_step::Run(argc, argv, "car_builder", "--source <repository folder> --out <folder>",
                             {"source", "out"}, [](const content_step::Options& o, std::string& error) {
                                 auto cars =
                                     CarListSource::Load(CarListSource::DefaultPath(o.at("source")), error);
                                 return cars && CarBundleSources::Write(*cars, o.at("out"), error);
                             });
}
