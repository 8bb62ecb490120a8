#pragma once
// The download popup as the game ships it: a dimmed screen over everything with a window holding the
// waiting spinner, the confirmation panel (title, body, size line, download and cancel buttons) and the
// progress panel (world picture and name, bar, percentage and megabytes).

#include <string>

class AssetBundleDownloader;

class DownloadPopupLayout {
public:
    // Its own canvas, drawn above the menus and the meta popup's messages below it.
    static constexpr int kSortingOrder = 50;
    // Makes the popup, a root object named `_name` in the active scene.
    static AssetBundleDownloader* Create(const std::string& _name);
};
