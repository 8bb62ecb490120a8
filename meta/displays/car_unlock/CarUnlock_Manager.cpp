/*
 * Runs a showing of new cars from loading to completion. ShowAsync first loads the card bundle and
 * the cars one after another, then in a single uninterrupted stretch starts the animators,
 * switches camera, volume and listener, fills the cards and stores the callback. The showing ends
 * through Complete, called by an animation event or by WatchCompletion when that event does not
 * come. A showing number and a completed flag tell each watcher when to stop.
 */
#include "meta/displays/car_unlock/CarUnlock_Manager.h"

#include <algorithm>
#include <cstdint>
#include <exception>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/bundles/Sprite.h"
#include "engine/camerarig/VirtualCamera.h"
#include "engine/core/Messages.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Display.h"
#include "engine/ui/Image.h"
#include "meta/data/Meta_Config.h"
#include "meta/displays/car_display/CarDisplay_Manager.h"
#include "meta/displays/car_unlock/HeroInfoCreation.h"
#include "meta/displays/car_unlock/HeroInfoCreationMini.h"
#include "shell/general/MetaData.h"
#include "shell/launch/LoadRace.h"
#include "toolkit/audio/AudioListener_Controller.h"
#include "toolkit/audio/Audio_System.h"
#include "toolkit/cameras/Camera_Controller.h"
#include "toolkit/debuglog/DebugLog_System.h"
#include "toolkit/language/Language_System.h"
#include "toolkit/postprocessing/PostProcessing_Pipeline_VolumeController.h"

ENGINE_REGISTER_AS(engine::Component, CarUnlock_Manager, "CarUnlock_Manager")
ENGINE_MESSAGE(CarUnlock_Manager, Call_EndAnimation)
ENGINE_MESSAGE(CarUnlock_Manager, Call_PlaySound)
ENGINE_MESSAGE(CarUnlock_Manager, SkipAnimation)
ENGINE_MESSAGE(CarUnlock_Manager, ResetAnimation)
ENGINE_MESSAGE(CarUnlock_Manager, EndCamera)
ENGINE_MESSAGE(CarUnlock_Manager, EndPP)
ENGINE_MESSAGE(CarUnlock_Manager, Complete)

using CustomTool::PostProcessing::Pipeline::PostProcessing_Pipeline_VolumeController;

void CarUnlock_Manager::Fields(engine::FieldVisitor& v) {
    v("animator", animator);
    v("cameraController", cameraController);
    v("volumeController", volumeController);
    v("virtualCamera", virtualCamera);
    v("audioListener", audioListener);
    v("carsContainer", carsContainer);
    v("carDisplay", carDisplay);
    v("heroInfoCreation", heroInfoCreation);
    v("heroInfoCreationMini", heroInfoCreationMini);
}

void CarUnlock_Manager::Start() {
    instance = this;
    // The scene starts with no active camera or volume of its own and with its animators off;
    // Restart switches them on when a showing is ready.
    EndCamera();
    EndPP();
    for (auto& a : animator)
        if (a) a->SetEnabled(false);
}

void CarUnlock_Manager::OnDestroy() {
    // Another manager may have taken the shared handle since, and it must keep it.
    if (instance.get() == this) instance.reset();
    onCompleteAction.Clear();
}

float CarUnlock_Manager::Return_FieldOfView(float _aspect, bool _multiple) {
    // A narrow screen gets the same lens for one car or several: 4:3 is about 1.33 and gives 48,
    // while 16:9 is about 1.78 and gives 30 or 31.5.
    if (_aspect < NARROW_ASPECT) return NARROW_FOV;
    return _multiple ? MULTIPLE_FOV : SINGLE_FOV;
}

void CarUnlock_Manager::Show(std::vector<CarCreationData> _creation, int _starsNumber, int _starsQuality,
                             std::function<void()> _onComplete) {
    ShowAsync(std::move(_creation), _starsNumber, _starsQuality, std::move(_onComplete));
}

engine::Task<void> CarUnlock_Manager::ShowAsync(std::vector<CarCreationData> _creation, int _starsNumber,
                                                int _starsQuality, std::function<void()> _onComplete) {
    // The manager can be destroyed during any wait below, so each co_await is followed by a check
    // of this handle before members are touched again.
    engine::Handle<CarUnlock_Manager> self(this);
    loading = true;
    // Hidden before the first wait, so that the card of an earlier showing does not stay up while
    // the new cars load.
    HideCard();
    // The card's sprites, icons and materials come from the race menus' bundle, which the meta game may
    // not hold; the displays' shared step loads it once.
    if (heroInfoCreation) {
        co_await CarDisplay_Manager::LoadBundle(HeroInfoCreation::CARD_BUNDLE);
        if (!self) co_return;
    }
    const bool several = _creation.size() > 1;
    for (size_t i = 0; i < carDisplay.size(); ++i) {
        CarDisplay_Manager* display = carDisplay[i].get();
        if (!display) continue;
        // Displays beyond the number of cars are emptied: with two cars and three displays, the
        // third gives back what an earlier showing left there.
        if (i >= _creation.size()) {
            display->SendCurrentCarBack();
            continue;
        }
        // The reference stays valid across the wait because the coroutine holds its own copy of
        // the list.
        const CarCreationData& c = _creation[i];
        // A car that cannot be shown leaves its slot empty; the screen still completes.
        try {
            co_await display->AssignCarAsync(c.car, c.element, false, c.evo, several);
        } catch (const engine::TaskCancelled&) {
            // Cancellation has to end this task as well, so it is passed on instead of being
            // logged as a failed car.
            throw;
        } catch (const std::exception& e) {
            DebugLog_System::DebugLog("Car Unlock", std::string("Showing the car ") + c.car + " failed: " + e.what(),
                                      DebugLog_System::DebugLogType::Error);
        }
        if (!self) co_return;
    }
    co_await engine::Delay(SHOW_DELAY_MS);
    if (!self) co_return;
    // From here to the end there is no further wait, so the star values set by UpdateStars are in
    // place before the animators take the "Show" trigger on their next step.
    ShowAnimation();
    if (cameraController) Camera_Controller::Set_Camera(cameraController->targetCamera.get());
    // Stored before UpdateStars and the card methods, which read these members rather than the
    // parameters.
    starsNumber = _starsNumber;
    starsQuality = _starsQuality;
    multiple = several;
    if (virtualCamera) {
        const float w = static_cast<float>(engine::ui::Display::width()), h = static_cast<float>(engine::ui::Display::height());
        // A height of 0 would divide by zero; the aspect of 1 used instead falls under the narrow
        // limit and gives 48.
        virtualCamera->lens.fieldOfView = Return_FieldOfView(h > 0 ? w / h : 1, multiple);
    }
    PostProcessing_Pipeline_VolumeController::Set_ActiveVolume(volumeController.get());
    AudioListener_Controller::Set_AudioListener(audioListener.get());
    UpdateStars();
    if (!_creation.empty()) ShowCard(_creation.front());
    ShowMiniCards(_creation);
    if (carsContainer) {
        if (multiple) {
            carsContainer->SetPosition({0.75f, 0, -2});
            carsContainer->SetLocalEulerAngles({0, -20, 0});
        } else {
            // Puts the container back, since an earlier showing of several cars may have moved and
            // turned it.
            carsContainer->SetPosition({0, 0, 0});
            carsContainer->SetLocalEulerAngles({0, 0, 0});
        }
    }
    // Removes only the callback of the previous showing; other subscribers of the event stay.
    // Emptying completion_ then leaves nothing to remove after a showing that has no callback.
    if (completion_) onCompleteAction.Remove(completion_);
    completion_ = {};
    if (_onComplete) {
        completion_ = engine::Delegate<void()>(std::move(_onComplete));
        onCompleteAction.Add(completion_);
    }
    completed_ = false;
    loading = false;
    // Raising the number retires the previous watcher: one started for showing 1 finds 2 on its
    // next check and ends.
    WatchCompletion(++showing_);
}

void CarUnlock_Manager::Complete() {
    // Set before the callbacks run, so the watcher stops even when the animation's own event
    // completed the showing.
    completed_ = true;
    onCompleteAction();
}

bool CarUnlock_Manager::AnimationFinished() const {
    for (const auto& a : animator) {
        // An animator that is missing, off or without a controller cannot hold up the end. If that
        // leaves none, the animation counts as finished.
        if (!a || !a->enabled() || !a->runtimeAnimatorController()) continue;
        const auto* state = a->runtimeAnimatorController()->FindState(a->currentState());
        // A looping state never counts as finished, whatever its time; other states are done from
        // a normalized time of 1.
        if (state && (state->loop || a->normalizedTime() < 1)) return false;
    }
    return true;
}

engine::Task<void> CarUnlock_Manager::WatchCompletion(int _showing) {
    engine::Handle<CarUnlock_Manager> self(this);
    // The "Show" trigger is taken on the next step.
    co_await engine::NextFrame();
    float finishedFor = 0;
    while (self && showing_ == _showing && !completed_) {
        // Only an unbroken finished stretch counts: an animator that plays again, for example on
        // entering its next state, sets the sum back to 0. Unscaled time keeps the wait the same
        // length when the game's time is slowed or paused.
        finishedFor = AnimationFinished() ? finishedFor + engine::Time::unscaledDeltaTime() : 0;
        if (finishedFor >= MISSING_COMPLETION_WAIT) {
            DebugLog_System::DebugLog("Car Unlock", "The unlock animation ended without its completion event",
                                      DebugLog_System::DebugLogType::Warning);
            Complete();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

// Starts every animator over from its initial state. The update of zero length evaluates that
// state without advancing time, and the trigger is set last, on the freshly reset animator.
void CarUnlock_Manager::Restart(const char* _trigger) {
    for (auto& a : animator) {
        if (!a) continue;
        a->SetEnabled(true);
        a->Rebind();
        a->Update(0);
        a->SetTrigger(_trigger);
    }
}

// Unlike Restart, this neither enables nor rebinds, so "Skip" and "End" act on the state the
// animation has reached.
void CarUnlock_Manager::SetTrigger(const char* _trigger) {
    for (auto& a : animator)
        if (a) a->SetTrigger(_trigger);
}

void CarUnlock_Manager::ShowAnimation() { Restart("Show"); }
void CarUnlock_Manager::ResetAnimation() { Restart("Reset"); }
void CarUnlock_Manager::SkipAnimation() { SetTrigger("Skip"); }
void CarUnlock_Manager::EndAnimation() { SetTrigger("End"); }

void CarUnlock_Manager::UpdateStars() {
    for (auto& a : animator) {
        if (!a) continue;
        a->SetInteger("StarsNumber", starsNumber);
        a->SetInteger("StarsQuality", starsQuality);
        a->SetBool("Multiple", multiple);
    }
}

void CarUnlock_Manager::HideCard() {
    for (auto& mini : heroInfoCreationMini)
        if (mini) mini->Hide();
    if (!heroInfoCreation) return;
    heroInfoCreation->HideStars();
    heroInfoCreation->gameObject()->SetActive(false);
}

void CarUnlock_Manager::ShowCard(const CarCreationData& _car) {
    HeroInfoCreation* card = heroInfoCreation.get();
    if (!card) return;
    // The race menus' pictures: the car's portrait when there is one, its element's icon, and the star of
    // this showing's quality (silver for a basic car, gold, the evolved star), else the card's own star.
    if (card->carImage)
        if (engine::Sprite* portrait = LoadRace::Return_UnitSprite(_car.car, _car.element)) card->carImage->SetSprite(portrait);
    // The clamp comes before the narrowing cast: a quality of -1 becomes 0 instead of wrapping to
    // 255, and 7 becomes 3.
    engine::Object* star = LoadRace::Return_StarIcon(static_cast<uint8_t>(std::clamp(starsQuality, 0, 3)));
    if (!star) star = card->starSprite.get();
    // The power the player races with: the economy's default and the saved bonus.
    const int power = (Meta_Config::instance ? Meta_Config::instance->defaultPower : 0) +
                      (MetaData::instance ? MetaData::instance->bonusPower : 0);
    card->UpdateInfo(star, LoadRace::Return_ElementIcon(_car.element), starsNumber, power, _car.evo, _car.car,
                     Language_System::Return_StringFromXmlWithCode(_car.car), _car.element, _car.basic);
    card->ShowStars();
}

void CarUnlock_Manager::ShowMiniCards(const std::vector<CarCreationData>& _creation) {
    engine::Object* star = LoadRace::Return_StarIcon(static_cast<uint8_t>(std::clamp(starsQuality, 0, 3)));
    for (size_t i = 0; i < heroInfoCreationMini.size(); ++i) {
        HeroInfoCreationMini* mini = heroInfoCreationMini[i].get();
        // Small card i belongs to car i + 1: with three cars, cards 0 and 1 show the second and
        // third. Adding on the left also keeps an empty list from underflowing the unsigned size.
        // Cards without a car stay as HideCard left them.
        if (!mini || i + 1 >= _creation.size()) continue;
        const CarCreationData& car = _creation[i + 1];
        mini->ApplyData(star, LoadRace::Return_ElementIcon(car.element), starsNumber, 0, car.evo, car.car,
                        Language_System::Return_StringFromXmlWithCode(car.car), car.element, car.basic, true);
        mini->Show();
        mini->ShowNewCar();
    }
}

void CarUnlock_Manager::SendCarsBack() {
    for (auto& d : carDisplay)
        if (d) d->SendCurrentCarBack();
}

// Passing null gives up the active camera without naming a successor; EndPP does the same for the
// volume.
void CarUnlock_Manager::EndCamera() { Camera_Controller::Set_Camera(nullptr); }
void CarUnlock_Manager::EndPP() { PostProcessing_Pipeline_VolumeController::Set_ActiveVolume(nullptr); }

void CarUnlock_Manager::Call_PlaySound(std::string _clipName) { Audio_System::PlaySfx(SOUND_CONTAINER, _clipName); }
