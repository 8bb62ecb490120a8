// Synthesises the meta game's sounds into the bundle source of "audio - metagame":
//   meta_audio_builder --out <folder>

#include <string>

#include "content/content_step/ContentStep.h"
#include "content/meta_audio/MetaAudioContent.h"

int main(int argc, char** argv) {
    return content_step::Run(argc, argv, "meta_audio_builder", "--out <folder>", {"out"},
                             [](const content_step::Options& o, std::string& error) {
                                 return MetaAudioContent::WriteBundleSource(o.at("out"), error);
                             });
}
