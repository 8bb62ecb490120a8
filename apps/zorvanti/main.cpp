// The game program: a window where a display exists, else headless (the first line says which); the boot
// scene "Meta" with the shell's boot and the meta game, played by hand or, with --autoplay N, along the main
// road by itself. See GameOptions for the command line.

#include "apps/zorvanti/Game.h"

int main(int argc, char** argv) {
    auto options = GameOptions::Parse(argc, argv);
    if (!options) return 2;
    Game game(std::move(*options));
    return game.Run();
}
