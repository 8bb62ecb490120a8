// Draws the menus' pictures into bundle sources for the content builder:
//   menu_picture_builder --out <folder>
// writes <out>/ui_metagame_icons/ (the main menu's stat and counter icons) and <out>/ui_metagame_worlds/
// (every world's track pictures and its square picture).

#include <cstdio>
#include <cstring>
#include <string>

#include "content/menu_pictures/MenuPictureBundles.h"

int main(int argc, char** argv) {
    std::string out;
    for (int i = 1; i + 1 < argc; i += 2)
        if (!std::strcmp(argv[i], "--out")) out = argv[i + 1];
    if (out.empty()) {
        std::fprintf(stderr, "usage: menu_picture_builder --out <folder>\n");
        return 2;
    }
    std::string error;
    if (!MenuPictureBundles::Write(out, error)) {
        std::fprintf(stderr, "menu_picture_builder: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
