/*
 * Picks the settings at each call, so an `instance` published later takes effect.
 */
#include "toolkit/assetbundles/AssetBundles_Config.h"

AssetBundles_Config* AssetBundles_Config::instance = nullptr;

const AssetBundles_Config& AssetBundles_Config::Current() {
    static const AssetBundles_Config defaults;
    return instance ? *instance : defaults;
}
