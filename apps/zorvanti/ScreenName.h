#pragma once
// What the player is looking at now, in a few words: a service panel over the game (by its title), the
// popup, the download popup, the top screen of the menu stack by its name, else the race in its phases, else the stand-alone
// menu's open page ("demo Home"), else "boot". The automatic road and the road's log go by it.

#include <string>

namespace engine {
class GameObject;
}

namespace screen_name {

std::string Current();
// The open panel of an online service (consent form, advertisement), or none.
engine::GameObject* ServicePanel();
// The download popup the meta game opens over its menus when a race needs bundles not yet on the device.
engine::GameObject* DownloadPopup();
// The panel's title.
std::string ServicePanelTitle(engine::GameObject* panel);

}  // namespace screen_name
