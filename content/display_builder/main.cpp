// Writes the display scenes' bundle sources for the content builder:
//   display_builder --out <folder>
// gives <out>/garage/, <out>/carunlock-metagame/ and <out>/tutorial_element/.

#include <cstdio>
#include <cstring>
#include <string>

#include "content/displays/DisplayBundleSources.h"

int main(int argc, char** argv) {
    std::string out;
    for (int i = 1; i + 1 < argc; i += 2)
        if (!std::strcmp(argv[i], "--out")) out = argv[i + 1];
    if (out.empty()) {
        std::fprintf(stderr, "usage: display_builder --out <folder>\n");
        return 2;
    }
    std::string error;
    if (!DisplayBundleSources::Write(out, error)) {
        std::fprintf(stderr, "display_builder: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
