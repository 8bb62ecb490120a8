// Writes the race HUD's bundle source for the content builder:
//   hud_builder --out <folder> [--worlds <world sources folder>]
// writes <out>/race-hud/ with the template "Race.HUD" (with every world's minimap when given the worlds)
// and the car marker "Race.HUD.Car".

#include <string>

#include "content/content_step/ContentStep.h"
#include "content/race_hud/RaceHudContent.h"

int main(int argc, char** argv) {
    return content_step::Run(argc, argv, "hud_builder", "--out <folder> [--worlds <folder>]", {"out"},
                             [](const content_step::Options& o, std::string& error) {
                                 return RaceHudContent::WriteBundleSource(o.at("out"), error,
                                                                          content_step::Value(o, "worlds"));
                             });
}
