// Draws the menus' pictures into bundle sources for the content builder:
//   menu_picture_builder --out <folder>
// writes <out>/ui_metagame_icons/ (the main menu's stat and counter icons) and <out>/ui_metagame_worlds/
// (every world's track pictures and its square picture).

#include <string>

#include "content/content_step/ContentStep.h"
#include "content/menu_pictures/MenuPictureBundles.h"

int main(int argc, char** argv) {
    return content_step::Run(argc, argv, "menu_picture_builder", "--out <folder>", {"out"},
                             [](const content_step::Options& o, std::string& error) {
                                 return MenuPictureBundles::Write(o.at("out"), error);
                             });
}
