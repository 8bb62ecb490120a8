/*
 * Places a world's animated scenery along the built track and wires it to race actions. AddAll is
 * the entry point: it creates one early trigger zone and passes its controller to the builders,
 * which append the actions that crossing the zone should start. Other pieces start by themselves
 * or are run by components of their own. Helpers differ in their coordinates: Piece takes world
 * positions and angles, while Drawn works in its parent's space. Gameplay props and their looks
 * are built in separate trees, joined by a shared list of spots and a path made of names.
 */
#include "content/world_actions/WorldActionPieces.h"

#include <cmath>

#include "content/world_actions/WorldActionAssets.h"
#include "content/world_visuals/WorldStyle.h"
#include "engine/anim/Animation.h"
#include "engine/anim/BezierSpline.h"
#include "engine/anim/BezierWalker.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VisualEffect.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "race/gameplay_track/RCC_DetectionZone.h"
#include "race/gameplay_track/RCC_DetectionZoneContainer.h"
#include "race/race/ColProp.h"
#include "race/race/GameplayColProp_Controller.h"
#include "race_view/actions/RaceAction_BezierCurve.h"
#include "race_view/actions/RaceAction_Bird.h"
#include "race_view/actions/RaceAction_BlinkGlow.h"
#include "race_view/actions/RaceAction_CarShadow.h"
#include "race_view/actions/RaceAction_CloseFinish.h"
#include "race_view/actions/RaceAction_Dolphin.h"
#include "race_view/actions/RaceAction_FinishLine.h"
#include "race_view/actions/RaceAction_HotAirBalloon.h"
#include "race_view/actions/RaceAction_LinearMovement.h"
#include "race_view/actions/RaceAction_PlaySound.h"
#include "race_view/actions/RaceAction_PlayVideo.h"
#include "race_view/actions/RaceAction_Rain.h"
#include "race_view/actions/RaceAction_RotateGo.h"
#include "race_view/actions/RaceAction_RotateLoop.h"
#include "race_view/actions/RaceAction_Sea.h"
#include "race_view/actions/RaceAction_SpriteLoop.h"
#include "race_view/actions/RaceAction_WaterFloating.h"
#include "race_view/scenery/Firework.h"
#include "race_view/scenery/PropVisualsLink.h"
#include "race_view/scenery/ReadyNumbers.h"
#include "race_view/scenery/StartSceneryAnimation.h"
#include "race_view/scenery/TrackLine.h"
#include "race_view/scenery/VisualsColProp_Controller.h"
#include "race_view/visuals_world/RaceActionController.h"
#include "race_view/visuals_world/RaceActionTrigger.h"
#include "race_view/visuals_world/SpecialEffectModification_SetActive.h"
#include "toolkit/ui_utils/SpriteLoop.h"

namespace {
using engine::GameObject;
using engine::Vector3;

// Heading in degrees from the horizontal part of a direction: +Z gives 0 and +X gives 90. Slope is
// ignored, so pieces turned by it stay upright on hills.
float Yaw(const Vector3& forward) {
    return std::atan2(forward.x, forward.z) * 57.29578f;
}

// Deduces the handle type from the pointer, so brace lists of handles can be filled without
// spelling it out.
template <class T>
engine::Handle<T> H(T* p) {
    return engine::Handle<T>(p);
}
}  // namespace

// Maps a share of 0 to 1 onto the open road, which starts 20 units after the entry tunnel and ends
// 20 units before the exit tunnel. A share of 0.5 is the middle of the path. The share is not
// clamped, and the track must be longer than both tunnels plus 40 units, or the range runs
// backwards.
TrackSample WorldActionPieces::Along(float share) const {
    const float from = TrackBuilder::kTunnelLength + 20, to = track.path.length() - TrackBuilder::kTunnelLength - 20;
    return track.path.At(from + (to - from) * share);
}

// The side must be 1 for right or -1 for left, since it also scales the offset. The distance
// counts from the shoulder's outer edge: with a half width of 5, a right shoulder of 1 and an out
// of 6, the point lies 12 to the right. Height is that of the road sample.
Vector3 WorldActionPieces::Beside(const TrackSample& s, int side, float out) const {
    const float shoulder = side > 0 ? s.rightShoulder : s.leftShoulder;
    return s.position + s.right * (side * (s.halfWidth + shoulder + out));
}

GameObject* WorldActionPieces::Piece(GameObject* parent, const std::string& name, const Vector3& at,
                                     const Vector3& euler) {
    auto* go = GameObject::Create(name, parent->transform());
    // The parent is already set at this point, so these world values hold wherever the parent
    // stands. That is why nested pieces repeat the full position of their parent plus an offset.
    go->transform()->SetPosition(at);
    go->transform()->SetEulerAngles(euler);
    return go;
}

// Sets up a system that emits nothing by itself: the steady rate is 0 and it neither loops nor
// plays on awake. The particles come from the single burst entry at time 0 once something plays
// it.
engine::ParticleSystem* WorldActionPieces::Burst(GameObject* at, const BurstShape& shape) {
    auto* p = at->AddComponent<engine::ParticleSystem>();
    p->SetSharedMaterial(assets.Material(shape.material));
    p->playOnAwake = false;
    p->loop = false;
    p->rateOverTime = 0;
    p->startSpeed = shape.speed;
    p->startLifetime = shape.lifetime;
    p->startSize = shape.size;
    p->gravityModifier = shape.gravity;
    // A zero or negative angle keeps the particle system's own default cone.
    if (shape.angle > 0) p->shapeAngle = shape.angle;
    p->bursts = {{0, shape.count, 1, 0.01f}};
    return p;
}

// Adds a box or pyramid child placed in the parent's space, so it moves and turns with it. The
// renderer is returned because callers hand it to the actions that control the piece.
engine::MeshRenderer* WorldActionPieces::Drawn(GameObject* parent, const std::string& name, const Vector3& localAt,
                                               const Vector3& size, const std::string& material, bool pyramid) {
    auto* go = GameObject::Create(name, parent->transform());
    go->transform()->SetLocalPosition(localAt);
    go->transform()->SetLocalScale(size);
    go->AddComponent<engine::MeshFilter>()->SetMesh(pyramid ? assets.pyramid : assets.box);
    auto* r = go->AddComponent<engine::MeshRenderer>();
    r->SetSharedMaterial(assets.Material(material));
    return r;
}

// A zone across the road that switches race actions when the player's car crosses it.
RaceActionController* WorldActionPieces::Zone(const std::string& name, const TrackSample& s) {
    GameObject* zone = Piece(root, name, s.position, {0, Yaw(s.forward), 0});
    zone->SetLayer(RCC_DetectionZone::COLLIDER_TRIGGER_LAYER_MASK_INDEX);
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    // Centred 2 above the road with a height of 6, the box reaches from 1 below the surface to 5
    // above it.
    box->center = {0, 2, 0};
    // The box spans the road plus 7 units beyond each edge, so a car running wide still crosses
    // it. With a half width of 5 it is 24 wide.
    box->size = {2 * s.halfWidth + 14, 6, 2};
    auto* detection = zone->AddComponent<RCC_DetectionZone>();
    detection->boxCollider = box;
    // Cars ask the listed zones of enabled containers which zone they entered.
    zone->AddComponent<RCC_DetectionZoneContainer>()->detectionZones.emplace_back(detection);
    auto* controller = zone->AddComponent<RaceActionController>();
    auto* trigger = zone->AddComponent<RaceActionTrigger>();
    // The trigger joins the two halves: the zone that detects a car and the controller that holds
    // the actions. The controller is returned with its list still empty, for callers to fill.
    trigger->zone = detection;
    trigger->controller = controller;
    return controller;
}

// The light under the tunnels' roofs: the main light comes up as the player leaves the entry tunnel (a track
// entered through a tunnel starts dim) and goes down as the player drives into the exit tunnel.
void WorldActionPieces::Shade() {
    struct Mouth {
        const char* name;
        float distance;
        bool light;
    };
    // Both zones stand on the open road, 3 units outside a tunnel mouth. The flag is what differs:
    // light on after the entry tunnel, light off before the exit tunnel.
    for (Mouth m : {Mouth{kShadeOut, TrackBuilder::kTunnelLength + 3, true},
                    Mouth{kShadeIn, track.path.length() - TrackBuilder::kTunnelLength - 3, false}}) {
        RaceActionController* zone = Zone(m.name, track.path.At(m.distance));
        auto* shade = zone->gameObject()->AddComponent<RaceAction_CarShadow>();
        shade->enableLight = m.light;
        zone->enableActions.emplace_back(shade);
    }
}

// The flock stands at 0.16 of the open road, past the scenery zone at 0.08, so the birds take off
// ahead of the player.
void WorldActionPieces::Birds(RaceActionController& trigger) {
    const TrackSample s = Along(0.16f);
    GameObject* flock = Piece(root, "Birds", Beside(s, 1, 6), {0, Yaw(s.forward), 0});
    auto* birds = flock->AddComponent<RaceAction_Bird>();
    birds->framesAnimationsDelay = 6;
    // The index spreads the birds out so they don't overlap or fly in step. Bird 4 starts 14
    // beyond the shoulder and 2.6 up, pitched 41 degrees upwards, turned 40 degrees from the
    // road's right and flying at speed 11.
    for (int i = 0; i < 5; ++i) {
        // Each bird climbs away from the road along its own forward axis.
        GameObject* bird = Piece(flock, "Bird " + std::to_string(i), Beside(s, 1, 6 + 2.0f * i) + Vector3{0, 1 + 0.4f * i, 1.5f * i},
                                 {-25.0f - 4 * i, Yaw(s.right) + 10.0f * i, 0});
        // The child must be called Body, because the take-off clip's curves find it by that path.
        birds->renderers.emplace_back(Drawn(bird, "Body", {0, 0, 0}, {0.5f, 0.25f, 0.7f}, "mat_bird"));
        // The take-off the flock plays, one bird after another.
        auto* takeOff = bird->AddComponent<engine::Animation>();
        takeOff->playAutomatically = false;
        takeOff->SetClip(assets.Clip(WorldActionAssets::kBirdTakeOff));
        // Renderers, animations and movements are appended once per bird, so the same index means
        // the same bird in the three lists.
        birds->animations.emplace_back(takeOff);
        auto* flight = bird->AddComponent<RaceAction_LinearMovement>();
        flight->axis = Axis::Z;
        flight->speed = 7 + i;
        birds->movementActions.emplace_back(flight);
    }
    trigger.enableActions.emplace_back(birds);
}

void WorldActionPieces::Truck(RaceActionController& trigger) {
    // A road of its own beside the track, driven back and forth.
    const TrackSample a = Along(0.2f);
    // The end point follows the road's direction at this one sample, so the truck's path is a
    // straight 120 units and does not bend with the track.
    const Vector3 start = Beside(a, -1, 14), end = start + a.forward * 120.0f;
    // The spline's holder sits at the world origin without rotation, so the world positions used
    // as points need no conversion.
    GameObject* road = Piece(root, "Truck Road", {0, 0, 0});
    auto* spline = road->AddComponent<engine::BezierSpline>();
    // The inner handles reach a third of the way, 40 units, towards the other end. On a cubic
    // curve that gives a straight line with evenly spaced progress.
    spline->points = {engine::BezierPoint{start, {0, 0, 0}, (end - start) / 3.0f},
                      engine::BezierPoint{end, (start - end) / 3.0f, {0, 0, 0}}};
    GameObject* truck = Piece(road, "Truck", start);
    auto* walker = truck->AddComponent<engine::BezierWalker>();
    walker->spline = spline;
    walker->lookForward = true;
    auto* body = Drawn(truck, "Body", {0, 1.4f, 0}, {2.4f, 2.8f, 7}, "mat_truck");
    auto* action = road->AddComponent<RaceAction_BezierCurve>();
    action->visualRenderers = {engine::Handle<engine::Renderer>(body)};
    // Ping-pong mode turns the truck round at the ends instead of jumping it back to the start.
    action->travelsData.push_back({walker, 9, false, 0, engine::TravelMode::PingPong});
    trigger.enableActions.emplace_back(action);
}

void WorldActionPieces::Screen(RaceActionController& trigger) {
    const TrackSample s = Along(0.3f);
    GameObject* board = Piece(root, "Video Screen", Beside(s, -1, 5), {0, Yaw(s.forward) - 150, 0});
    Drawn(board, "Post", {0, 2.5f, 0.3f}, {0.4f, 5, 0.4f}, "mat_pole");
    auto* screen = Drawn(board, "Screen", {0, 6, 0}, {8, 4.5f, 0.3f}, "mat_screen");
    auto* player = board->AddComponent<engine::VideoPlayer>();
    player->clip = engine::Handle<engine::VideoClip>(assets.video);
    player->targetMaterialRenderer = screen;
    auto* video = board->AddComponent<RaceAction_PlayVideo>();
    video->video = player;
    auto* jingle = board->AddComponent<engine::AudioSource>();
    jingle->clip = engine::Handle<engine::AudioClip>(assets.crowd);
    // The clip lasts one second, so it has to loop to carry on. It also does not play on awake,
    // which leaves the start to the sound action.
    jingle->loop = true;
    jingle->playOnAwake = false;
    jingle->spatialBlend = 1;
    auto* sound = board->AddComponent<RaceAction_PlaySound>();
    sound->audioSource = jingle;
    // Picture and sound are separate actions in the same zone's list, so crossing it sets off
    // both.
    trigger.enableActions.emplace_back(video);
    trigger.enableActions.emplace_back(sound);
}

void WorldActionPieces::Sign() {
    const TrackSample s = Along(0.4f);
    GameObject* sign = Piece(root, "Blinking Sign", Beside(s, 1, 4), {0, Yaw(s.forward) + 160, 0});
    Drawn(sign, "Post", {0, 2, 0}, {0.3f, 4, 0.3f}, "mat_pole");
    auto* panel = Drawn(sign, "Panel", {0, 4.5f, 0}, {6, 1.6f, 0.3f}, "mat_sign_glow");
    auto* blink = sign->AddComponent<RaceAction_BlinkGlow>();
    blink->meshes = {H(panel)};
    blink->blinkRate = 20;
    // The sign is in no zone's list, so it has to start on its own.
    blink->autoStart = true;
    // A small sign beside it swings on its hook.
    GameObject* hook = Piece(sign, "Swinging Sign", Beside(s, 1, 4) + Vector3{0, 3, 0} + s.forward * 4.0f,
                             {0, Yaw(s.forward) + 90, 0});
    // The board hangs 0.8 below the hook's pivot, so turning the hook between -20 and 20 degrees
    // swings it like a pendulum rather than spinning it in place.
    Drawn(hook, "Board", {0, -0.8f, 0}, {1.6f, 1.2f, 0.1f}, "mat_blade");
    auto* swing = hook->AddComponent<RaceAction_RotateLoop>();
    swing->axis = Axis::Z;
    swing->minAngle = -20;
    swing->maxAngle = 20;
    swing->speed = 1.5f;
}

void WorldActionPieces::Wheels() {
    const TrackSample s = Along(0.5f);
    GameObject* mill = Piece(root, "Wind Wheel", Beside(s, -1, 10), {0, Yaw(s.forward) + 90, 0});
    Drawn(mill, "Mast", {0, 6, 0}, {0.8f, 12, 0.8f}, "mat_pole");
    // The hub is its own object at the top of the 12 unit mast, so the blades turn while the mast
    // stands still.
    GameObject* hub = Piece(mill, "Hub", Beside(s, -1, 10) + Vector3{0, 12, 0}, {0, Yaw(s.forward) + 90, 0});
    // Both blades sit 0.6 in front of the pivot, which clears the mast's half thickness of 0.4.
    // Two crossed bars of 9 units look like four arms.
    Drawn(hub, "Blade A", {0, 0, -0.6f}, {0.6f, 9, 0.1f}, "mat_blade");
    Drawn(hub, "Blade B", {0, 0, -0.6f}, {9, 0.6f, 0.1f}, "mat_blade");
    auto* spin = hub->AddComponent<RaceAction_RotateGo>();
    spin->axis = Axis::Z;
    spin->minSpeed = 40;
    spin->maxSpeed = 90;
    spin->autoStart = true;
}

void WorldActionPieces::Flag() {
    const TrackSample s = Along(0.58f);
    GameObject* flag = Piece(root, "Flag", Beside(s, 1, 3), {0, Yaw(s.forward) + 90, 0});
    Drawn(flag, "Pole", {0, 3, 0}, {0.15f, 6, 0.15f}, "mat_pole");
    GameObject* cloth = Piece(flag, "Cloth", Beside(s, 1, 3) + Vector3{0, 5, 0}, {0, Yaw(s.forward) + 90, 0});
    cloth->transform()->SetLocalScale({2.4f, 1.6f, 1});
    auto* sprite = cloth->AddComponent<engine::SpriteRenderer>();
    auto* loop = cloth->AddComponent<SpriteLoop>();
    loop->spriteRenderer = sprite;
    // The textures are requested by the names Write gives the flag frames, in playing order. Three
    // frames with a delay of 0.15 s repeat about every 0.45 s.
    for (int f = 0; f < WorldActionAssets::kFlagFrames; ++f)
        loop->sprites.emplace_back(assets.Texture("sprite_flag_" + std::to_string(f)));
    loop->spriteChangeDelay = 0.15f;
    auto* action = flag->AddComponent<RaceAction_SpriteLoop>();
    action->spriteloops = {H(loop)};
    action->autoStart = true;
}

void WorldActionPieces::Balloon(RaceActionController& trigger) {
    const TrackSample s = Along(0.65f);
    GameObject* balloon = Piece(root, "Hot-Air Balloon", Beside(s, 1, 40) + Vector3{0, 25, 0});
    Drawn(balloon, "Envelope", {0, 4, 0}, {7, 8, 7}, "mat_balloon");
    Drawn(balloon, "Basket", {0, -1.5f, 0}, {1.5f, 1.2f, 1.5f}, "mat_truck");
    // The rise and the turn are not put in the trigger's list themselves. The balloon action holds
    // both and is the one entry the zone knows.
    auto* rise = balloon->AddComponent<RaceAction_LinearMovement>();
    rise->axis = Axis::Y;
    rise->speed = 0.8f;
    auto* turn = balloon->AddComponent<RaceAction_RotateGo>();
    turn->axis = Axis::Y;
    turn->minSpeed = 4;
    turn->maxSpeed = 9;
    auto* action = balloon->AddComponent<RaceAction_HotAirBalloon>();
    action->movement = engine::Handle<RaceAction>(rise);
    action->rotation = engine::Handle<RaceAction>(turn);
    trigger.enableActions.emplace_back(action);
}

void WorldActionPieces::Sea(RaceActionController& trigger) {
    const TrackSample s = Along(0.72f);
    // The water pieces are placed relative to this one point, 45 beyond the left shoulder, so
    // moving it moves the swell, buoy and dolphin together.
    const Vector3 shore = Beside(s, -1, 45);
    GameObject* swell = Piece(root, "Swell", shore + Vector3{0, -1.6f, 0}, {0, Yaw(s.forward), 0});
    swell->transform()->SetLocalScale({0.03f, 1, 0.05f});
    swell->AddComponent<engine::MeshFilter>()->SetMesh(assets.plane);
    swell->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(assets.Material("mat_swell"));
    swell->AddComponent<RaceAction_Sea>();
    GameObject* buoy = Piece(root, "Buoy", shore + s.forward * 10.0f + Vector3{0, 0.2f, 0});
    Drawn(buoy, "Float", {0, 0, 0}, {1.2f, 1.2f, 1.2f}, "mat_buoy", true);
    auto* bob = buoy->AddComponent<RaceAction_WaterFloating>();
    bob->floatingAmplitude = 0.3f;
    bob->rotateCurve = engine::AnimationCurve::Linear(0, 0.4f, 1, -0.4f);
    bob->autoStart = true;
    // A dolphin leaping in an arc out of the water, with a splash where it dives.
    GameObject* arc = Piece(root, "Dolphin Leap", {0, 0, 0});
    auto* spline = arc->AddComponent<engine::BezierSpline>();
    // The leap starts and ends 2 below the shore point, 12 units to either side of it along the
    // road.
    const Vector3 a = shore - s.forward * 12.0f + Vector3{0, -2, 0}, b = shore + s.forward * 12.0f + Vector3{0, -2, 0};
    // The handles pull 8 units up, giving control heights of -2, 6, 6 and -2. Halfway the curve is
    // at 0.25 * -2 + 0.75 * 6 = 4 above the shore point, so the dolphin rises well clear of the
    // swell at -1.6.
    spline->points = {engine::BezierPoint{a, {0, 0, 0}, Vector3{0, 8, 0} + s.forward * 4.0f},
                      engine::BezierPoint{b, Vector3{0, 8, 0} - s.forward * 4.0f, {0, 0, 0}}};
    GameObject* dolphin = Piece(arc, "Dolphin", a);
    auto* walker = dolphin->AddComponent<engine::BezierWalker>();
    walker->spline = spline;
    walker->lookForward = true;
    auto* body = Drawn(dolphin, "Body", {0, 0, 0}, {0.8f, 0.8f, 2.6f}, "mat_bird");
    auto* move = arc->AddComponent<RaceAction_BezierCurve>();
    move->visualRenderers = {engine::Handle<engine::Renderer>(body)};
    move->travelsData.push_back({walker, 0, false, 0, engine::TravelMode::Loop});
    auto* splash = Burst(Piece(arc, "Splash", shore + Vector3{0, -0.5f, 0}, {-90, 0, 0}), {"mat_splash", 30, 4, 1, 0.3f, 1});
    auto* leap = arc->AddComponent<RaceAction_Dolphin>();
    leap->bezierRaceAction = engine::Handle<RaceAction>(move);
    leap->bezierWalker = walker;
    leap->speedCurve = engine::AnimationCurve({{0, 1, 0, 0}, {0.5f, 0.6f, 0, 0}, {1, 1, 0, 0}});
    leap->dolphinRenderer = body;
    leap->waterParticle = splash;
    // Only the leap goes to the trigger; it refers to the curve movement, the walker, the body and
    // the splash that it works with.
    trigger.enableActions.emplace_back(leap);
}

void WorldActionPieces::Rain(RaceActionController& trigger) {
    // A pitch of 90 degrees turns the emitter to face down; the upward bursts elsewhere use -90.
    GameObject* rain = Piece(root, "Rain", track.path.At(0).position + Vector3{0, 12, 0}, {90, 0, 0});
    auto* onlyWhenRaining = rain->AddComponent<SpecialEffectModification_SetActive>();
    // A second condition besides the flag in AddAll: that flag decides whether the rain object is
    // built, this name ties its activation to the special effect.
    onlyWhenRaining->specialEffects = {"Rain"};
    auto* drops = rain->AddComponent<engine::ParticleSystem>();
    drops->SetSharedMaterial(assets.Material("mat_rain"));
    drops->playOnAwake = false;
    drops->startSpeed = 18;
    drops->startLifetime = 1.2f;
    drops->startSize = 0.08f;
    drops->shapeAngle = 8;
    drops->shapeRadius = 14;
    // At the highest rate of 250 per second and a lifetime of 1.2 s about 300 drops are alive, so
    // the cap of 600 does not cut the rain short.
    drops->maxParticles = 600;
    auto* action = rain->AddComponent<RaceAction_Rain>();
    action->rainParticle = drops;
    action->minEmissionRate = 60;
    action->maxEmissionRate = 250;
    action->lerpCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    action->offset = {0, 12, 8};
    trigger.enableActions.emplace_back(action);
}

void WorldActionPieces::Countdown() {
    const TrackSample s = track.path.At(TrackBuilder::kGridStart + 20);
    GameObject* numbers = Piece(root, "Countdown Numbers", Beside(s, -1, 3), {0, Yaw(s.forward) + 90, 0});
    // The countdown's animation runs in race time, so each number shows at its second of the countdown.
    auto* countdown = numbers->AddComponent<StartSceneryAnimation>();
    for (int n = 3; n >= 1; --n) {
        // The plates stand in a row in driving direction: 3 at the first spot, 2 four units on and
        // 1 eight units on.
        GameObject* number = Piece(numbers, std::to_string(n), Beside(s, -1, 3) + s.forward * (4.0f * (3 - n)) +
                                                                   Vector3{0, 3, 0},
                                   {0, Yaw(s.forward) + 90, 0});
        auto* ready = number->AddComponent<ReadyNumbers>();
        // The plate wears the number's figure.
        ready->body = Drawn(number, "Plate", {0, 0.7f, 0.2f}, {2.2f, 2.6f, 0.1f}, WorldActionAssets::NumberMaterial(n));
        ready->shadow = Drawn(number, "Shadow", {0.3f, -2.9f, 0.6f}, {2.2f, 0.02f, 1.2f}, "mat_number_shadow");
        // Hidden at build time, so no number shows before its clip runs the first event.
        ready->ActiveNumber(false);
        auto* animation = number->AddComponent<engine::Animation>();
        // Not playing automatically and disabled below, the animation does not run by itself; the
        // countdown component receives it in its list instead.
        animation->playAutomatically = false;
        animation->SetClip(assets.Clip(WorldActionAssets::CountdownClip(n)));
        animation->SetEnabled(false);
        countdown->animations.emplace_back(animation);
    }
}

void WorldActionPieces::Finish() {
    const TrackSample s = track.path.At(track.path.length() - track.source.finishFromEnd);
    // The slight lift keeps the stripes from sharing a plane with the road surface, which would
    // make them flicker.
    GameObject* finish = Piece(root, "Finish Line", s.position + Vector3{0, 0.03f, 0}, {0, Yaw(s.forward), 0});
    auto* stripes = Drawn(finish, "Stripes", {0, 0, 0}, {2 * s.halfWidth, 0.02f, 1.6f}, "mat_finish_stripes");
    auto* scroll = finish->AddComponent<RaceAction_FinishLine>();
    scroll->rend = stripes;
    scroll->offsetSpeed = {0.6f, 0};
    GameObject* stand = Piece(root, "Finish Stand", Beside(s, 1, 5) + s.forward * 6.0f, {0, Yaw(s.forward) - 90, 0});
    auto* seats = Drawn(stand, "Seats", {0, 1.5f, 0}, {10, 3, 3}, "mat_stand");
    stand->AddComponent<RaceAction_CloseFinish>()->meshRenderers = {H(seats)};
    // One rocket stands on each side of the road, 6 up and pitched to shoot upwards. The burst is
    // reached through the visual effect, which is what the firework component holds.
    for (int side : {-1, 1}) {
        GameObject* rocket = Piece(root, side < 0 ? "Firework L" : "Firework R", Beside(s, side, 6) + Vector3{0, 6, 0}, {-90, 0, 0});
        auto* burst = Burst(rocket, {"mat_firework", 60, 12, 1.6f, 0.5f, 0.4f, 70});
        auto* fx = rocket->AddComponent<engine::VisualEffect>();
        fx->particles = burst;
        auto* firework = rocket->AddComponent<Firework>();
        firework->effect = fx;
        firework->minTime = 2;
        firework->maxTime = 4;
    }
}

void WorldActionPieces::GuideLine(const std::string& name, float endDistance) {
    GameObject* go = Piece(root, name, {0, 0, 0});
    auto* lr = go->AddComponent<engine::LineRenderer>();
    std::vector<Vector3> points;
    // Samples are 8 units apart and stop short of the end, so the exact end point is added
    // afterwards. From 10 to 30 this gives 10, 18, 26 and then 30. If the end is not past the grid
    // start, that last point is the only one.
    for (float d = TrackBuilder::kGridStart; d < endDistance; d += 8) points.push_back(track.path.At(d).position + Vector3{0, 0.06f, 0});
    points.push_back(track.path.At(endDistance).position + Vector3{0, 0.06f, 0});
    lr->SetPositions(points);
    lr->startWidth = lr->endWidth = 0.5f;
    lr->SetSharedMaterial(assets.Material("mat_guide_line"));
    // The line starts switched off; the TrackLine component added next holds the renderer.
    lr->SetEnabled(false);
    auto* line = go->AddComponent<TrackLine>();
    line->mainLineRenderer = lr;
    // The name doubles as the kind of line, so a loop line must be created under exactly this
    // constant.
    line->trackLoop = name == kLoopGuideLine;
}

// The one source of prop positions, used for both the colliders and the looks. The order matters
// because the index becomes the prop's name: left then right at 70 units past the grid start, then
// left and right at 85, each 1 unit outside the road's half width.
std::vector<Vector3> WorldActionPieces::PropSpots(const BuiltTrack& driven) {
    std::vector<Vector3> out;
    for (float along : {70.0f, 85.0f}) {
        const TrackSample s = driven.path.At(TrackBuilder::kGridStart + along);
        for (int side : {-1, 1}) out.push_back(s.position + s.right * (side * (s.halfWidth + 1)));
    }
    return out;
}

std::string WorldActionPieces::PropName(size_t index) {
    return "Prop " + std::to_string(index);
}

// Returns a detached tree that the caller owns, with the props below it. The names of the root,
// the group and the props form the path by which PropLooks finds each prop.
std::unique_ptr<GameObject> WorldActionPieces::GameplayProps(const BuiltTrack& driven, const std::string& gameplayRoot) {
    auto top = GameObject::CreateDetached(gameplayRoot);
    auto* props = GameObject::Create(kProps, top->transform());
    const std::vector<Vector3> spots = PropSpots(driven);
    for (size_t i = 0; i < spots.size(); ++i) {
        auto* prop = GameObject::Create(PropName(i), props->transform());
        prop->transform()->SetPosition(spots[i]);
        prop->SetLayer(GameplayColProp_Controller::kRestLayer);
        auto* box = prop->AddComponent<engine::BoxCollider>();
        // A resting prop is a trigger, so a car overlaps it instead of being stopped by it.
        box->isTrigger = true;
        box->center = {0, 0.5f, 0};
        box->size = {0.8f, 1, 0.8f};
        auto* body = prop->AddComponent<engine::Rigidbody>();
        body->SetMass(4);
        // A trigger collider would not hold the body up, so with gravity on a resting prop would
        // sink through the ground.
        body->SetUseGravity(false);
        auto* controller = prop->AddComponent<GameplayColProp_Controller>();
        controller->rb = body;
        controller->col = box;
    }
    return top;
}

// The props' looks: a cone at each prop that a hit hides behind a burst of shards, back at the next reset.
void WorldActionPieces::PropLooks() {
    // Computed from this object's track, while the colliders use the track passed to
    // GameplayProps. Cones and colliders line up when both describe the same road.
    const std::vector<Vector3> spots = PropSpots(track);
    for (size_t i = 0; i < spots.size(); ++i) {
        GameObject* looks = Piece(root, "Prop Looks " + std::to_string(i), spots[i]);
        auto* cone = Drawn(looks, "Cone", {0, 0.5f, 0}, {0.7f, 1, 0.7f}, "mat_buoy", true);
        auto* shards = Burst(Piece(looks, "Shards", spots[i] + Vector3{0, 0.5f, 0}, {-90, 0, 0}), {"mat_buoy", 20, 6, 0.8f, 0.15f, 1, 60});
        // The link fills the hub's prop before the hub starts; the hub then follows the prop's events.
        auto* link = looks->AddComponent<PropVisualsLink>();
        // For index 2 the path is the gameplay root, the props group and "Prop 2", joined by
        // slashes. Changing a name in GameplayProps without changing it here leaves the link
        // without its prop.
        link->gameplayProp = gameplayRoot + "/" + kProps + "/" + PropName(i);
        auto* visuals = looks->AddComponent<VisualsColProp_Controller>();
        visuals->effect = shards;
        visuals->deactivateRenderers = {H(cone)};
        auto* hub = looks->AddComponent<ColProp>();
        hub->visualColProp = engine::Handle<IVisualsColProp_Controller>(visuals);
        link->colProp = hub;
    }
}

// The pieces that take the trigger depend on the zone existing first. They stand at shares from
// 0.16 to 0.72, apart from the rain, which is placed at the path's start, so the zone at 0.08 sets
// them going before the player reaches them.
void WorldActionPieces::AddAll(bool rainy) {
    // The zone the player crosses early on: it sets off the birds, the truck, the screen, the balloon, the
    // dolphin and the rain.
    RaceActionController* trigger = Zone("Scenery Zone", Along(0.08f));
    Birds(*trigger);
    Truck(*trigger);
    Screen(*trigger);
    Sign();
    Wheels();
    Flag();
    Balloon(*trigger);
    if (style.sea) Sea(*trigger);
    if (rainy) Rain(*trigger);
    Countdown();
    Finish();
    // The two lines differ in their end: the first stops at the finish line, computed as in
    // Finish, and the loop line runs the full path.
    GuideLine(kGuideLine, track.path.length() - track.source.finishFromEnd);
    GuideLine(kLoopGuideLine, track.path.length());
    PropLooks();
    Shade();
}
