#pragma once
// The car-unlock scene's manager: puts the new cars on the scene's car displays, then starts the creation
// animation on every animator, makes the scene's camera, volume and listener the active ones, and stores
// the completion callback that the animation's end event runs.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"

namespace engine {
class Animator;
class AudioListener;
class Transform;
class VirtualCamera;
}  // namespace engine
namespace CustomTool::PostProcessing::Pipeline {
class PostProcessing_Pipeline_VolumeController;
}
class Camera_Controller;
class CarDisplay_Manager;
class HeroInfoCreation;
class HeroInfoCreationMini;

class CarUnlock_Manager : public engine::Component {
public:
    // One car to show.
    struct CarCreationData {
        std::string car, element;
        int stars = 0;
        bool evo = false, basic = false;
    };

    static constexpr const char* SOUND_CONTAINER = "UI (Meta)";
    // Field of view below this screen aspect, and for one car or several above it.
    static constexpr float NARROW_ASPECT = 1.55f;
    static constexpr float NARROW_FOV = 48, SINGLE_FOV = 30, MULTIPLE_FOV = 31.5f;
    static constexpr double SHOW_DELAY_MS = 500;

    template <class T>
    using H = engine::Handle<T>;

    std::vector<H<engine::Animator>> animator;
    H<Camera_Controller> cameraController;
    H<CustomTool::PostProcessing::Pipeline::PostProcessing_Pipeline_VolumeController> volumeController;
    H<engine::VirtualCamera> virtualCamera;
    H<engine::AudioListener> audioListener;
    H<engine::Transform> carsContainer;
    std::vector<H<CarDisplay_Manager>> carDisplay;
    // The unlock card: hidden while a showing prepares, then filled with its first car, its stars started
    // as the animation starts.
    H<HeroInfoCreation> heroInfoCreation;
    // The small floating cards of the second and later cars of a showing of several, in display order (the
    // unlock card presents the first car).
    std::vector<H<HeroInfoCreationMini>> heroInfoCreationMini;
    bool loading = false;
    int starsNumber = 0, starsQuality = 0;
    bool multiple = false;
    engine::Event<> onCompleteAction;

    static inline H<CarUnlock_Manager> instance;

    // Shows the cars and starts the animation; returns at once, the rest runs over the next frames.
    void Show(std::vector<CarCreationData> _creation, int _starsNumber, int _starsQuality,
              std::function<void()> _onComplete);
    engine::Task<void> ShowAsync(std::vector<CarCreationData> _creation, int _starsNumber, int _starsQuality,
                                 std::function<void()> _onComplete);
    // Runs the completion callback of the current showing.
    void Complete();
    // Seconds the animation may stand finished without its completion event before the showing completes
    // by itself, with a log line.
    static constexpr float MISSING_COMPLETION_WAIT = 1;
    void ShowAnimation();
    void ResetAnimation();
    void SkipAnimation();
    void EndAnimation();
    void Call_EndAnimation() { EndAnimation(); }
    void UpdateStars();
    void SendCarsBack();
    void EndCamera();
    void EndPP();
    void Call_PlaySound(std::string _clipName);
    bool Return_Loading() const { return loading; }
    // The lens for a screen of this width over height.
    static float Return_FieldOfView(float _aspect, bool _multiple);

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

private:
    // Completes the showing `_showing` when its animation has played through without calling back.
    engine::Task<void> WatchCompletion(int _showing);
    bool AnimationFinished() const;
    void Restart(const char* _trigger);
    void SetTrigger(const char* _trigger);
    void HideCard();
    void ShowCard(const CarCreationData& _car);
    void ShowMiniCards(const std::vector<CarCreationData>& _creation);
    // The completion stored by each showing, so that a newer one replaces it.
    engine::Delegate<void()> completion_;
    int showing_ = 0;
    bool completed_ = false;
};
