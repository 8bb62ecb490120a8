#pragma once
// The meta game's screens as the boot scene lays them out, each built under the menu canvas, hidden, named
// for the menu stack, with its buttons bound to the screen's own entries. Shares of the screen place every
// block, so each layout fits 16:9 and 4:3 screens alike.

namespace engine {
class GameObject;
}
class MenuBase_CarUnlock;
class MenuBase_Main;
class MenuBase_Options;
class MenuBase_RaceLoading;
class MenuBase_RaceResult;
class MenuBase_TierUp;

namespace screens {

MenuBase_Main* BuildMainMenu(engine::GameObject* menuCanvas);
MenuBase_RaceLoading* BuildRaceLoading(engine::GameObject* menuCanvas);
MenuBase_RaceResult* BuildRaceResult(engine::GameObject* menuCanvas);
MenuBase_TierUp* BuildTierUp(engine::GameObject* menuCanvas);
MenuBase_CarUnlock* BuildCarUnlock(engine::GameObject* menuCanvas);
// The options menu with the shell's options page in it.
MenuBase_Options* BuildOptions(engine::GameObject* menuCanvas);

}  // namespace screens
