// Writes the race camera's bundle sources for the content builder:
//   race_camera_builder --out <folder>
// makes <out>/race-camera/ ("Race.Camera (RCC)") and <out>/race-camera-effects/ ("Race.Camera.Effects").
#include <string>

#include "content/content_step/ContentStep.h"
#include "content/race_camera/RaceCameraContent.h"

int main(int argc, char** argv) {
    return content_step::Run(argc, argv, "race_camera_builder", "--out <folder>", {"out"},
                             [](const content_step::Options& o, std::string& error) {
                                 return RaceCameraContent::WriteBundleSources(o.at("out"), error);
                             });
}
