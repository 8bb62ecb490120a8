// Draws the portraits into bundle sources for the content builder:
//   portrait_builder --source <repository folder> --out <folder>
// writes <out>/ui_metagame/ (a sprite per car of content/cars/CarList.json and element) and
// <out>/ui_metagame_model_model<N>/ (the drivers' portraits).

#include <string>

#include "content/cars/CarListSource.h"
#include "content/content_step/ContentStep.h"
#include "content/portraits/PortraitBundles.h"

int main(int argc, char** argv) {
    return content_step::Run(argc, argv, "portrait_builder", "--source <repository folder> --out <folder>",
                             {"source", "out"}, [](const content_step::Options& o, std::string& error) {
                                 auto cars =
                                     CarListSource::Load(CarListSource::DefaultPath(o.at("source")), error);
                                 return cars && PortraitBundles::Write(*cars, o.at("out"), error);
                             });
}
