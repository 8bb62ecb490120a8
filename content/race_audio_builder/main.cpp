// Synthesises the race's sounds into bundle sources for the content builder:
//   race_audio_builder --out <folder>
// writes one folder per sound bundle ("audio - car - general", "audio - engine - <type>", "audio - race",
// "audio - race - bgm <n>", "audio - world", "audio - ambience").

#include <string>

#include "content/content_step/ContentStep.h"
#include "content/race_audio/RaceAudioBundleSources.h"

int main(int argc, char** argv) {
    return content_step::Run(argc, argv, "race_audio_builder", "--out <folder>", {"out"},
                             [](const content_step::Options& o, std::string& error) {
                                 return RaceAudioBundleSources::Write(o.at("out"), error);
                             });
}
