#pragma once
// The game as one program run: the engine on a window or headless, the boot scene "Meta" with the shell's
// boot and the meta game, the keyboard, mouse and touch as the interface's pointers, the frame loop, and
// when asked the automatic main road with its screenshots. `main` runs it whole; tests drive it frame by
// frame in their own process.

#include <memory>
#include <string>

#include "apps/zorvanti/GameDisplay.h"
#include "apps/zorvanti/GameOptions.h"

class GamePointers;
class GameManager;
class KeyControls;
class RoadLog;
class Autoplay;
class Screenshots;
class RoadMemory;

class Game {
public:
    explicit Game(GameOptions options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Starts the engine, opens the window or goes headless (printing the first line) and loads the boot
    // scene; false (with a log line) when the boot scene does not load.
    bool Start();
    // One frame, held to the settings' frame rate in a window.
    void Frame();
    // Whether the run is over: the player quit, the road was played (or gave up), or the frames ran out.
    bool Over() const;
    // Prints how far the boot came and how the run ended, stops the engine; the exit code.
    int Finish();
    // Start, frames until over, finish.
    int Run();

    const GameDisplay& display() const { return display_; }
    GamePointers* pointers() const { return pointers_; }
    const Autoplay* autoplay() const { return autoplay_.get(); }
    int framesRun() const { return frames_; }
    // The boot has granted access to the game.
    bool booted() const;

private:
    struct Boot;
    GameOptions options_;
    GameDisplay display_;
    std::unique_ptr<Boot> boot_;
    GamePointers* pointers_ = nullptr;  // owned by the event system
    KeyControls* keys_ = nullptr;
    std::unique_ptr<RoadLog> log_;
    std::unique_ptr<Autoplay> autoplay_;
    std::unique_ptr<Screenshots> screenshots_;
    std::unique_ptr<RoadMemory> memory_;
    int frames_ = 0;
    double wallSeconds_ = 0;
    bool started_ = false;
};
