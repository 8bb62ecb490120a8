/*
 * Turns a world name and a track number into a sprite name and looks it up afresh on each call,
 * keeping no sprite of its own.
 */
#include "meta/menus/WorldRender.h"

#include <cctype>
#include <string>

#include "toolkit/assetbundles/AssetBundles_Reference.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/debuglog/DebugLog_System.h"

AssetBundles_Reference* WorldRender::REF() { return AssetBundles_System::Return_Reference(kBundle); }

// World "Desert" with index 2 asks for "desert - 2".
engine::Sprite* WorldRender::Return_Render(std::string_view _world, int _index, bool) {
    std::string name = std::string(_world) + " - " + std::to_string(_index);
    // The cast matters: tolower is undefined for a negative char other than EOF.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    AssetBundles_Reference* ref = REF();
    engine::Sprite* sprite = ref ? ref->Return_Sprite(name) : nullptr;
    if (!sprite)
        DebugLog_System::DebugLog("Menus",
                                  ref ? "No world picture \"" + name + "\""
                                      : "The world pictures are not loaded (\"" + name + "\")",
                                  DebugLog_System::DebugLogType::Warning);
    return sprite;
}
