// Builds the game's content folder from the sources:
//   content_builder --source <content folder> --out <folder> [--url <bundle address>] [--generated <folder>]
// The bundle address goes into the boot files; by default the content server puts in its own. A generated
// folder holds more bundle sources made by other generators (the worlds' track bundles).

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "apps/content_builder/ContentBuilder.h"
#include "apps/content_builder/RemoteConfigDocument.h"

int main(int argc, char** argv) {
    std::string source, out, url = "{{server}}", generated;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--source"))
            source = argv[i + 1];
        else if (!std::strcmp(argv[i], "--out"))
            out = argv[i + 1];
        else if (!std::strcmp(argv[i], "--url"))
            url = argv[i + 1];
        else if (!std::strcmp(argv[i], "--generated"))
            generated = argv[i + 1];
    }
    if (source.empty() || out.empty()) {
        std::fprintf(stderr,
                     "usage: content_builder --source <content folder> --out <folder> [--url <address>]\n");
        return 2;
    }
    ContentBuilder builder;
    std::string error;
    if (!builder.AddBundleSources(source + "/bundles", error) ||
        !builder.AddTextTables(source + "/text", error) ||
        (!generated.empty() && !builder.AddBundleSources(generated, error))) {
        std::fprintf(stderr, "content_builder: %s\n", error.c_str());
        return 1;
    }
    engine::Json server = engine::Json::object();
    std::ifstream in(source + "/server.json");
    if (in) {
        std::stringstream s;
        s << in.rdbuf();
        auto j = engine::ParseJson(s.str(), "server.json");
        if (!j || !j->is_object()) {
            std::fprintf(stderr, "content_builder: server.json is not a JSON object\n");
            return 1;
        }
        server = *j;
    }
    std::error_code ec;
    std::filesystem::remove_all(out, ec);
    if (!builder.Write(out, server, url, error) || !RemoteConfigDocument::Write(source, out, error)) {
        std::fprintf(stderr, "content_builder: %s\n", error.c_str());
        return 1;
    }
    std::printf("content_builder: %zu bundles written to %s\n", builder.bundles().size(), out.c_str());
    return 0;
}
