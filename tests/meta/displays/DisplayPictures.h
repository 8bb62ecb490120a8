#pragma once
// The display scenes drawn by OpenGL off screen on the software renderer, loaded from the built bundles
// with the game's scene loader, and what a camera of theirs sees, read back.

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "tests/meta/displays/DisplayFixture.h"

namespace engine {
class Camera;
class Texture2D;
}  // namespace engine

namespace displays_test {

class DisplayPictureTest : public DisplayTest {
public:
    static constexpr int kW = 160, kH = 120;

    // What the camera sees, drawn into a picture of kW × kH.
    static std::unique_ptr<engine::Texture2D> Picture(engine::Camera& camera);
    static float Diff(const engine::Color& a, const engine::Color& b);
    // Pixels of the rectangle that differ by more than `threshold` between two pictures, and their mean
    // colour in the second.
    struct Change {
        int count = 0;
        engine::Color mean{0, 0, 0, 0};
    };
    static Change Changed(const engine::Texture2D& a, const engine::Texture2D& b, int x0, int y0, int x1, int y1,
                          float threshold = 0.08f);

protected:
    void SetUp() override;
    void TearDown() override;
    // Loads the bundle and its scene (by name) additively, as the game does.
    void LoadScene(const std::string& bundle, const std::string& scene);
};

}  // namespace displays_test
