#pragma once
// A PNG of each screen the game shows in its window: "NN-<screen>.png" in the folder given, numbered in the
// order the screens came, taken when the screen comes, again once it has settled, and again at the road's
// first tap on it (a screen that goes sooner keeps its first picture). Beside each, "NN-<screen>.txt" lists the
// pressable controls as the interface sees them at that moment, one a line, tab-separated: name, rectangle
// in picture pixels (left, top, right, bottom; rows from the top), drawn colour (r g b a), 1 when it is
// plain colour (no texture), and 1 when the interface's hit test at its centre finds it in front.

#include <string>
#include <vector>

class Screenshots {
public:
    // How long a screen must stay before its picture is taken, in frames and in seconds of the unscaled
    // clock (a slow window reaches the seconds first): its transitions have run by then. A race's counts from
    // its start (the intro over, the HUD's controls shown), so that it shows the cars on the road under the HUD.
    static constexpr int kSettleFrames = 20;
    static constexpr float kSettleSeconds = 0.4f;
    static constexpr int kRaceSettleFrames = 30;
    static constexpr float kRaceSettleSeconds = 1;

    explicit Screenshots(std::string folder);

    // Once a frame, with the screen and whether the automatic road has just tapped on it.
    void Step(const std::string& screen, bool roadActed = false);

    // The files written, in order.
    const std::vector<std::string>& files() const { return files_; }
    // The file name a screen's picture gets: letters and digits kept, the rest as '-'.
    static std::string FileName(int index, const std::string& screen);

private:
    // The picture of the screen now, into `path_`; false (logged) when it could not be read or written.
    bool Take();
    void WriteControls(const std::string& path, int height);
    std::string folder_;
    std::string screen_, path_;
    int frames_ = 0;
    float since_ = 0;
    bool taken_ = false, actedTaken_ = false;
    std::vector<std::string> files_;
};
