// Writes the display scenes' bundle sources for the content builder:
//   display_builder --out <folder>
// gives <out>/garage/, <out>/carunlock-metagame/ and <out>/tutorial_element/.

#include <string>

#include "content/content_step/ContentStep.h"
#include "content/displays/DisplayBundleSources.h"

int main(int argc, char** argv) {
    return content_step::Run(argc, argv, "display_builder", "--out <folder>", {"out"},
                             [](const content_step::Options& o, std::string& error) {
                                 return DisplayBundleSources::Write(o.at("out"), error);
                             });
}
