#pragma once
// The graphics memory of the device in megabytes, as a phone reports it. A desktop reads the video
// card's own figure where the driver publishes one; 0 when it is not known.

namespace engine::platform {

class GraphicsMemory {
public:
    static int SizeMB();
};

}  // namespace engine::platform
