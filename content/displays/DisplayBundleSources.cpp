/*
 * Builds the scenes, materials, clips and animator controllers of three bundles as JSON and writes
 * them as source folders. Small helpers make the nodes, the scene functions nest them into object
 * trees, and Write feeds the results to one Folder per bundle, which is finished last because that
 * writes the index. Objects refer to one another by name paths and to assets by name, so renaming
 * an object means changing its paths too, and a mesh or material named in a scene must be added to
 * the same bundle under that name.
 */
#include "content/displays/DisplayBundleSources.h"

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "car/visuals_model/MeshAsset.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "meta/displays/car_unlock/HeroInfoCreation.h"

namespace fs = std::filesystem;
using J = engine::Json;

namespace {

// Pieces of a scene file.
J Ref(const std::string& path) { return J{{"ref", path}}; }
// The path joins object names from a scene root downward, as in "CarUnlock/Cars/Car Display 0".
// This form picks a component on that object, the one above the object itself.
J Ref(const std::string& path, const std::string& component) { return J{{"ref", path}, {"component", component}}; }
J Asset(const std::string& name) { return J{{"asset", name}}; }
// Empty component and child lists are left out, so code that later indexes "components" or
// "children" must know that the object was given some. Scale has no parameter; callers set it on
// the result.
J Object(const std::string& name, J position, J rotation, J components, J children = J::array()) {
    J o{{"name", name}, {"position", std::move(position)}, {"rotation", std::move(rotation)}};
    if (!components.empty()) o["components"] = std::move(components);
    if (!children.empty()) o["children"] = std::move(children);
    return o;
}
J Component(const std::string& type, J fields = J::object()) {
    fields["type"] = type;
    return fields;
}
J Drawn(const std::string& mesh, const std::string& material) {
    return J::array({Component("MeshFilter", {{"mesh", Asset(mesh)}}),
                     Component("MeshRenderer", {{"materials", J::array({Asset(material)})}})});
}
J Zero() { return J::array({0, 0, 0}); }

J Material(std::string_view shader, J properties) {
    return J{{"shader", std::string(shader)}, {"properties", std::move(properties)}};
}

// A one-state animator controller playing `clip` on "Show" (or from the start).
J Controller(const std::string& clip, bool onShow) {
    J parameters = J::array();
    for (const char* t : {"Show", "Reset", "Skip", "End"}) parameters.push_back({{"name", t}, {"type", 3}});
    for (const char* i : {"StarsNumber", "StarsQuality"}) parameters.push_back({{"name", i}, {"type", 1}});
    parameters.push_back({{"name", "Multiple"}, {"type", 2}});
    // The order matters to Write, which reaches Play as the second entry to make it loop.
    J states = J::array({{{"name", "Idle"}}, {{"name", "Play"}, {"clip", clip}}});
    J transitions = J::array();
    // With onShow the controller rests in Idle, Show starts the clip and Reset returns to Idle so
    // that it can be shown again. Without it there are no transitions and Play is the default
    // state, so the clip runs as soon as the animator does.
    if (onShow) {
        transitions.push_back({{"from", "Idle"}, {"to", "Play"}, {"conditions", J::array({{{"parameter", "Show"}, {"mode", 0}}})}});
        transitions.push_back({{"from", ""}, {"to", "Idle"}, {"conditions", J::array({{{"parameter", "Reset"}, {"mode", 0}}})}});
    }
    return J{{"parameters", parameters}, {"states", states}, {"transitions", transitions},
             {"defaultState", onShow ? "Idle" : "Play"}};
}

J Key(float t, float v) { return J{{"time", t}, {"value", v}, {"inTangent", 0}, {"outTangent", 0}}; }
// The pairs are time and value and keep the order given, so callers list them by rising time.
J Curve(std::vector<std::pair<float, float>> keys) {
    J k = J::array();
    for (auto [t, v] : keys) k.push_back(Key(t, v));
    return J{{"keys", k}};
}
J Event(float time, const std::string& method, const std::string& text = {}) {
    return J{{"time", time}, {"functionName", method}, {"stringParameter", text}};
}

// Interface pieces: a rectangle anchored at its parent's centre (or stretched over it), images and texts.
J Rect(J at, J size) {
    return Component("RectTransform", {{"anchoredPosition", std::move(at)}, {"sizeDelta", std::move(size)}});
}
// With the anchors on the parent's corners the size is a difference from the parent's, so the
// inset counts twice: an inset of 8 gives -16, and a 240 by 330 parent gets a 224 by 314 child.
J Stretched(float inset = 0) {
    return Component("RectTransform", {{"anchorMin", J::array({0, 0})}, {"anchorMax", J::array({1, 1})},
                                       {"sizeDelta", J::array({-2 * inset, -2 * inset})}});
}
J Ui(const std::string& name, J components, J children = J::array()) {
    return Object(name, Zero(), Zero(), std::move(components), std::move(children));
}
J Picture(J colour, bool enabled = true) {
    J image = Component("Image", {{"color", std::move(colour)}, {"raycastTarget", false}});
    if (!enabled) image["enabled"] = false;
    return image;
}
J Label(const std::string& text, int size) {
    return Component("Text", {{"text", text}, {"fontSize", size}, {"alignment", 4}, {"raycastTarget", false},
                              {"horizontalOverflow", 1}});
}

// One star of the unlock card: its pivot grows, turns and fades in, with a white flash over it.
J Star(const std::string& name, const std::string& path, float x) {
    // The path must be the place where the caller hangs this star, since the references to its
    // children are built from it. The size overshoots to 1.3 at 0.15 and settles at 1 at 0.3.
    // White comes after Star to draw on top, and has its own canvas group so that it can fade out
    // while the pivot's group fades both in.
    J star = Ui(name, J::array({
        Rect(J::array({x, 0}), J::array({36, 36})),
        Component("StarAnimation", {
            {"pivot", Ref(path + "/Pivot")},
            {"canvasGroup", Ref(path + "/Pivot", "CanvasGroup")},
            {"starImage", Ref(path + "/Pivot/Star", "Image")},
            {"starWhiteCanvasGroup", Ref(path + "/Pivot/White", "CanvasGroup")},
            {"starSizeCurve", Curve({{0, 0}, {0.15f, 1.3f}, {0.3f, 1}})},
            {"starRotCurve", Curve({{0, -30}, {0.3f, 0}})},
            {"starAlphaCurve", Curve({{0, 0}, {0.1f, 1}})},
            {"starWhiteAlphaCurve", Curve({{0, 1}, {0.35f, 0}})},
        }),
    }), J::array({Ui("Pivot", J::array({Stretched(), Component("CanvasGroup", {{"alpha", 0}})}), J::array({
        Ui("Star", J::array({Stretched(), Picture(J::array({1, 1, 1, 1}))})),
        Ui("White", J::array({Stretched(), Component("CanvasGroup", {{"alpha", 0}}), Picture(J::array({1, 1, 1, 1}))})),
    }))}));
    return star;
}

// The unlock card on an overlay canvas at the right of the screen, hidden until a showing fills it: the
// card sprite by element (the "hc_…" sprites of the race menus' bundle), a shine for evolved cars, the car's picture, its stars, element, power, name,
// level and evolution badge.
J UnlockCard(const std::string& root) {
    const std::string card = root + "/Card Canvas/Card";
    const std::string stars = card + "/Stars";
    // The template shares the container with the four real stars but stays inactive, so it does
    // not show beside them.
    J starList = J::array({Star("Star Template", stars + "/Star Template", 0)});
    starList[0]["active"] = false;
    J animations = J::array();
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Star " + std::to_string(i);
        // Four stars 40 apart come out at -60, -20, 20 and 60; at 36 wide they reach from -78 to
        // 78 and fit the container's width of 160.
        starList.push_back(Star(name, stars + "/" + name, -60.0f + 40.0f * i));
        animations.push_back(Ref(stars + "/" + name, "StarAnimation"));
    }
    J starsBackground = Ui("Stars Background", J::array({Rect(J::array({18, -80}), J::array({180, 44})),
                                                         Picture(J::array({0, 0, 0, 0.45}))}));
    starsBackground["active"] = false;
    J evo = Ui("Evo", J::array({Rect(J::array({80, -135}), J::array({64, 26})), Picture(J::array({0.75, 0.35, 1, 1}))}),
               J::array({Ui("Text", J::array({Stretched(), Label("EVO", 18)}))}));
    evo["active"] = false;
    // Both anchors sit on one point, at 0.8 of the width and half the height, so the card keeps
    // its fixed size: on the 1280 wide reference it is centred at 1024 and runs from 904 to 1144.
    // Children draw in list order, so the background must stay first.
    J body = Ui("Card", J::array({
        Component("RectTransform", {{"anchorMin", J::array({0.8, 0.5})}, {"anchorMax", J::array({0.8, 0.5})},
                                    {"sizeDelta", J::array({240, 330})}}),
        Component("HeroInfoCreation", {
            {"starAnimations", animations},
            {"starTemplate", Ref(stars + "/Star Template")},
            {"starsContainer", Ref(stars)},
            {"carImage", Ref(card + "/Car Image", "Image")},
            {"substanceCard", Ref(card + "/Background", "AssetBundles_Image")},
            {"cardBackgroundShiny", Ref(card + "/Shiny", "Image")},
            {"elementImage", Ref(card + "/Element", "Image")},
            {"powerText", Ref(card + "/Power", "Text")},
            {"carNameText", Ref(card + "/Name", "Text")},
            {"levelText", Ref(card + "/Level", "Text")},
            {"evo", Ref(card + "/Evo")},
            {"starsBackground", Ref(card + "/Stars Background", "Image")},
        }),
    }), J::array({
        Ui("Background", J::array({Stretched(), Picture(J::array({1, 1, 1, 1})),
                                   Component("AssetBundles_Image", {{"image", Ref(card + "/Background", "Image")},
                                                                    {"assetBundleName", HeroInfoCreation::CARD_BUNDLE},
                                                                    {"spriteName", "hc_red"}})})),
        Ui("Shiny", J::array({Stretched(8), Picture(J::array({1, 1, 1, 0.3}), false)})),
        Ui("Car Image", J::array({Rect(J::array({0, 15}), J::array({200, 110})), Picture(J::array({1, 1, 1, 1}))})),
        starsBackground,
        Ui("Stars", J::array({Rect(J::array({21, -57.3}), J::array({160, 36}))}), starList),
        Ui("Element", J::array({Rect(J::array({-90, 135}), J::array({36, 36})), Picture(J::array({1, 1, 1, 1}))})),
        Ui("Power", J::array({Rect(J::array({60, 135}), J::array({100, 36})), Label("", 28)})),
        Ui("Name", J::array({Rect(J::array({0, -100}), J::array({220, 36})), Label("", 26)})),
        Ui("Level", J::array({Rect(J::array({-40, -135}), J::array({140, 26})), Label("", 18)})),
        evo,
    }));
    // Only the card is inactive; the canvas around it stays active, so switching on this one
    // object is enough to show the card.
    body["active"] = false;
    return Ui("Card Canvas", J::array({
        Component("RectTransform"),
        Component("Canvas"),
        Component("CanvasScaler", {{"uiScaleMode", 1}, {"referenceResolution", J::array({1280, 720})},
                                   {"matchWidthOrHeight", 1}}),
    }), J::array({body}));
}

// The small floating card over a car of a showing of several: a world-space canvas above the car that turns
// to the unlock camera, with the car's element, name, stars, evolution badge and a "new" label.
J MiniCard(const std::string& path, const std::string& camera) {
    // The stars are direct children of this card, without a container as on the unlock card, so
    // their paths are the card's path plus the star's name.
    J stars = J::array();
    J starRefs = J::array();
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Star " + std::to_string(i);
        stars.push_back(Ui(name, J::array({Rect(J::array({-60.0f + 40.0f * i, -30}), J::array({32, 32})),
                                          Picture(J::array({1, 1, 1, 1}))})));
        starRefs.push_back(Ref(path + "/" + name, "Image"));
    }
    J evo = Ui("Evo", J::array({Rect(J::array({95, 30}), J::array({56, 24})), Picture(J::array({0.75, 0.35, 1, 1}))}),
               J::array({Ui("Text", J::array({Stretched(), Label("EVO", 16)}))}));
    evo["active"] = false;
    J fresh = Ui("New", J::array({Rect(J::array({0, 62}), J::array({120, 26})), Label("NEW", 22)}));
    fresh["active"] = false;
    J children = J::array({
        Ui("Background", J::array({Stretched(), Picture(J::array({0.16, 0.24, 0.42, 1}))})),
        Ui("Element", J::array({Rect(J::array({-95, 30}), J::array({36, 36})), Picture(J::array({1, 1, 1, 1}))})),
        Ui("Name", J::array({Rect(J::array({0, 30}), J::array({150, 30})), Label("", 22)})),
        evo, fresh,
    });
    for (auto& star : stars) children.push_back(star);
    J card = Object("Mini Card", J::array({0, 2.1, 0}), Zero(), J::array({
        // A root rectangle's anchored position is its place in the car's space.
        Component("RectTransform", {{"anchoredPosition", J::array({0, 2.1})}, {"sizeDelta", J::array({260, 110})}}),
        Component("Canvas", {{"renderMode", 2}, {"worldCamera", Ref(camera, "Camera")}}),
        Component("CanvasGroup", {{"alpha", 0}}),
        Component("HeroInfoCreationMini", {
            {"canvasGroup", Ref(path, "CanvasGroup")},
            {"elementImage", Ref(path + "/Element", "Image")},
            {"stars", starRefs},
            {"carNameText", Ref(path + "/Name", "Text")},
            {"evoImage", Ref(path + "/Evo", "Image")},
            {"newCarText", Ref(path + "/New", "Text")},
            {"lookAt", Ref(camera)},
        }),
    }), children);
    // The canvas is laid out in interface units and shrunk here to scene size: 260 by 110 becomes
    // 1.56 by 0.66.
    card["scale"] = J::array({0.006, 0.006, 0.006});
    return card;
}

// One bundle source folder: assets and scenes as files beside "bundle.json".
class Folder {
public:
    explicit Folder(fs::path dir) : dir_(std::move(dir)) {}
    void Add(const std::string& name, const std::string& className, const std::string& bytes) {
        assets_.push_back({{"name", name}, {"class", className}, {"file", File(bytes)}});
    }
    // Writes no file: the entry describes a square image of one colour for the reader of the index
    // to generate. The colour runs from 0 to 255, unlike the 0 to 1 colours of the materials.
    void AddImage(const std::string& name, const std::string& className, int size, std::vector<int> rgba) {
        assets_.push_back({{"name", name}, {"class", className},
                           {"generate", {{"image", {{"width", size}, {"height", size}, {"color", rgba}}}}}});
    }
    void AddScene(const std::string& path, const J& scene) {
        scenes_.push_back({{"path", path}, {"file", File(scene.dump(1) + "\n")}});
    }
    // Must be the last call, as the index lists what was added before it. An earlier failed write
    // keeps bundle.json from being written and is reported here, because the Add calls return
    // nothing.
    bool Finish(const std::string& bundle, std::string& error) {
        J source{{"name", bundle}, {"assets", assets_}};
        if (!scenes_.empty()) source["scenes"] = scenes_;
        if (ok_ && Write(dir_ / "bundle.json", source.dump(1) + "\n")) return true;
        error = "cannot write the bundle source of " + bundle;
        return false;
    }

private:
    // Numbering the files keeps asset names out of file names, and the counter shared by assets
    // and scenes stops two entries from taking one file. After a first failure the && skips
    // further writes, though the numbers still advance.
    std::string File(const std::string& bytes) {
        const std::string file = "asset_" + std::to_string(files_++) + ".json";
        ok_ = ok_ && Write(dir_ / file, bytes);
        return file;
    }
    // The error from creating the folder is not looked at; the stream then cannot open and the
    // result is false. Binary mode keeps the bytes as given, with no newline conversion.
    static bool Write(const fs::path& p, const std::string& text) {
        std::error_code ec;
        fs::create_directories(p.parent_path(), ec);
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out << text;
        return static_cast<bool>(out);
    }
    fs::path dir_;
    J assets_ = J::array(), scenes_ = J::array();
    int files_ = 0;
    bool ok_ = true;
};

// Each bundle carries its own copies, so its scene can name the meshes without depending on
// another of these bundles. The objects set the sizes through their scale.
void AddMeshes(Folder& f) {
    f.Add("Display - Floor", "Mesh", MeshAsset::Write(*engine::Mesh::CreatePlane(1, 1, 1)));
    f.Add("Display - Box", "Mesh", MeshAsset::Write(*engine::Mesh::CreateBox()));
}

// A car display with its container; `reflection` says whether it shows a mirrored copy under the car.
J CarDisplay(const std::string& name, const std::string& path, J position, J rotation, bool reflection) {
    // The path must end in this display's own name, since the container reference is built from
    // it.
    return Object(name, std::move(position), std::move(rotation),
                  J::array({Component("CarDisplay_Manager", {{"carContainer", Ref(path + "/Car Container")},
                                                              {"haveReflection", reflection},
                                                              {"gomiBonusY", 0.08}})}),
                  J::array({Object("Car Container", Zero(), Zero(), J::array())}));
}

}  // namespace

J DisplayBundleSources::GarageScene() {
    const std::string root = "Garage";
    J room = Object("Room", Zero(), Zero(), J::array(), J::array({
        // The floor lets the car's mirrored copy below it show through as its reflection.
        Object("Floor", Zero(), Zero(), Drawn("Display - Floor", "Garage - Floor")),
        Object("Back Wall", J::array({0, 2.5, 6}), Zero(), Drawn("Display - Box", "Garage - Wall")),
        Object("Left Wall", J::array({-7, 2.5, 0}), Zero(), Drawn("Display - Box", "Garage - Wall")),
        Object("Right Wall", J::array({7, 2.5, 0}), Zero(), Drawn("Display - Box", "Garage - Wall")),
        Object("Plinth Light", J::array({0, 0.002, 0}), Zero(), Drawn("Display - Floor", "Garage - Spot")),
    }));
    // Sizes are set by name after the room is built, because Object takes no scale; a piece whose
    // name matches no test keeps its default scale.
    for (auto& child : room["children"]) {
        const std::string n = child["name"];
        if (n == "Floor") child["scale"] = J::array({14, 1, 14});
        // The walls are centred 2.5 up and are 5 high, so they stand on the floor at 0; the side
        // walls at -7 and 7 meet the edges of the 14 wide floor.
        if (n == "Back Wall") child["scale"] = J::array({14, 5, 0.2});
        if (n == "Left Wall" || n == "Right Wall") child["scale"] = J::array({0.2, 5, 12});
        // The spot lies 0.002 above the floor, so the two flat surfaces do not compete for the
        // same depth.
        if (n == "Plinth Light") child["scale"] = J::array({4.5, 1, 4.5});
    }
    J lights = Object("Lights", Zero(), Zero(), J::array(), J::array({
        Object("Key Light", Zero(), J::array({50, -30, 0}),
               J::array({Component("Light", {{"intensity", 1.1}, {"color", J::array({1, 0.97, 0.92, 1})}})})),
        Object("Fill Light", Zero(), J::array({30, 150, 0}),
               J::array({Component("Light", {{"intensity", 0.45}, {"color", J::array({0.8, 0.85, 1, 1})}})})),
    }));
    // The waypoint's pivot has the same place and yaw as the camera controller below, 0.4 up and
    // 215 degrees, so the controller starts out at this view; change them together.
    J waypoints = Object("Waypoints", Zero(), Zero(), J::array(), J::array({
        Object("Waypoint - Main", Zero(), Zero(), J::array({Component("Garage_CameraPivot", {{"targetZoomValue", 1}})}),
               J::array({Object("Camera Pivot", J::array({0, 0.4, 0}), J::array({12, 215, 0}), J::array())})),
    }));
    const std::string rig = root + "/Camera Controller";
    // The view is an orbit split over three objects: the outer one holds the yaw, Pivot the tilt,
    // and the virtual camera stands 4.5 out along z, turned by 180 to look back at the pivot. The
    // tilt of -12 raises it by 4.5 * sin(12), about 0.94, so it looks down at the car.
    J controller = Object("Camera Controller", J::array({0, 0.4, 0}), J::array({0, 215, 0}),
        J::array({Component("Garage_CameraController", {{"pivot", Ref(rig + "/Pivot")},
                                                        {"camT", Ref(rig + "/Pivot/Garage VCam")}})}),
        J::array({Object("Pivot", Zero(), J::array({-12, 0, 0}), J::array(), J::array({
            Object("Garage VCam", J::array({0, 0, 4.5}), J::array({0, 180, 0}),
                   J::array({Component("VirtualCamera", {{"priority", 10}, {"lens", {{"fieldOfView", 40}}}})})),
        }))}));
    J camera = Object("Garage Camera", J::array({0, 1.5, 4.5}), J::array({0, 180, 0}), J::array({
        Component("Camera", {{"fieldOfView", 40}, {"nearClipPlane", 0.1}, {"farClipPlane", 200},
                             {"backgroundColor", J::array({0.09, 0.1, 0.12, 1})}}),
        Component("CameraBrain", {{"defaultBlend", {{"style", 1}, {"time", 0.5}}}}),
        Component("Camera_Controller", {{"targetCamera", Ref(root + "/Garage Camera", "Camera")}}),
        Component("AudioListener"),
    }));
    J volume = Object("Volume", Zero(), Zero(), J::array({Component("Volume"), Component("PostProcessing_Pipeline_VolumeController")}));
    J manager = Object("Garage Manager", Zero(), Zero(), J::array({Component("Garage_Manager", {
        {"ppContainer", Ref(root + "/Volume", "PostProcessing_Pipeline_VolumeController")},
        {"carDisplay", Ref(root + "/Car Spot", "CarDisplay_Manager")},
        {"go", J::array({Ref(root + "/Room/Plinth Light")})},
        {"cameraController", Ref(rig, "Garage_CameraController")},
        {"garageCamera", Ref(root + "/Garage Camera", "Camera")},
        {"vCam", Ref(rig + "/Pivot/Garage VCam", "VirtualCamera")},
        {"waypoints", J::array({Ref(root + "/Waypoints/Waypoint - Main", "Garage_CameraPivot")})},
        {"audioListener", Ref(root + "/Garage Camera", "AudioListener")},
    })}));
    J spot = CarDisplay("Car Spot", root + "/Car Spot", Zero(), J::array({0, 0, 0}), true);
    // The manager comes last so that everything it switches exists when it wakes.
    return J{{"objects", J::array({Object(root, Zero(), Zero(), J::array(),
                                          J::array({room, lights, spot, waypoints, controller, camera, volume, manager}))})}};
}

J DisplayBundleSources::CarUnlockScene() {
    const std::string root = "CarUnlock";
    J cars = Object("Cars", Zero(), Zero(), J::array(), J::array({
        CarDisplay("Car Display 0", root + "/Cars/Car Display 0", Zero(), J::array({0, 30, 0}), true),
        // Behind the first car and to its left as the camera sees them once the container has moved for two.
        CarDisplay("Car Display 1", root + "/Cars/Car Display 1", J::array({-2.4, 0, 2.5}), J::array({0, 10, 0}), true),
    }));
    // The card hangs on the second display itself, beside its container, and the path given to it
    // must say so. Index 1 is that display; its children list exists because CarDisplay gives it a
    // container.
    cars["children"][1]["children"].push_back(
        MiniCard(root + "/Cars/Car Display 1/Mini Card", root + "/Camera - CarUnlock"));
    // The controller is fetched by bundle and asset name, which must be the name Write adds it
    // under. The clip addresses Door and Volume relative to this object, so those two have to stay
    // its direct children under these names.
    J creation = Object("Creation", Zero(), Zero(), J::array({
        Component("Animator"),
        Component("AssetBundles_Animator", {{"animator", Ref(root + "/Creation", "Animator")},
                                            {"bundleName", CAR_UNLOCK_BUNDLE},
                                            {"assetReference", "CarUnlock - Creation"}}),
        Component("AnimCaller", {{"animator", Ref(root + "/Creation", "Animator")}}),
    }), J::array({
        Object("Door", J::array({0, 1.5, 3}), Zero(), Drawn("Display - Box", "CarUnlock - Door")),
        // Under the animated object, so that the clip drives its bloom.
        Object("Volume", Zero(), Zero(), J::array({
            Component("Volume"), Component("PostProcessing_Pipeline_VolumeController"),
            Component("AnimCaller_Bloom", {{"volume", Ref(root + "/Creation/Volume", "Volume")}}),
        })),
    }));
    // The door is 3 high around a centre at 1.5, so it stands on the floor. The clip lifts the
    // centre to 4.6, which brings the lower edge to 3.1, just past where the top was.
    creation["children"][0]["scale"] = J::array({6, 3, 0.2});
    // Far enough back for one car left of the card, or two side by side.
    J camera = Object("Camera - CarUnlock", J::array({1.9, 2.0, -9.7}), J::array({8, -10, 0}), J::array({
        Component("Camera", {{"fieldOfView", 30}, {"nearClipPlane", 0.1}, {"farClipPlane", 100},
                             {"backgroundColor", J::array({0.05, 0.05, 0.08, 1})}}),
        // Takes the virtual camera's lens, whose field of view the manager sets for the screen and the cars.
        Component("CameraBrain", {{"defaultBlend", {{"style", 0}, {"time", 0}}}}),
        Component("Camera_Controller", {{"targetCamera", Ref(root + "/Camera - CarUnlock", "Camera")}}),
        Component("AudioListener"),
    }));
    // Same place, angle and field of view as the camera above, so the picture does not jump when
    // the brain takes over. Keep the two in step.
    J vcam = Object("CarUnlock VCam", J::array({1.9, 2.0, -9.7}), J::array({8, -10, 0}),
                    J::array({Component("VirtualCamera", {{"priority", 20}, {"lens", {{"fieldOfView", 30}}}})}));
    J floor = Object("Floor", Zero(), Zero(), Drawn("Display - Floor", "CarUnlock - Floor"));
    floor["scale"] = J::array({12, 1, 12});
    J light = Object("Light", Zero(), J::array({45, -40, 0}), J::array({Component("Light", {{"intensity", 1.2}})}));
    // The small cards have one entry, for the second display, so their indices run one behind
    // those of the displays.
    J manager = Object("CarUnlock Manager", Zero(), Zero(), J::array({Component("CarUnlock_Manager", {
        {"animator", J::array({Ref(root + "/Creation", "Animator")})},
        {"cameraController", Ref(root + "/Camera - CarUnlock", "Camera_Controller")},
        {"volumeController", Ref(root + "/Creation/Volume", "PostProcessing_Pipeline_VolumeController")},
        {"virtualCamera", Ref(root + "/CarUnlock VCam", "VirtualCamera")},
        {"audioListener", Ref(root + "/Camera - CarUnlock", "AudioListener")},
        {"carsContainer", Ref(root + "/Cars")},
        {"carDisplay", J::array({Ref(root + "/Cars/Car Display 0", "CarDisplay_Manager"),
                                 Ref(root + "/Cars/Car Display 1", "CarDisplay_Manager")})},
        {"heroInfoCreation", Ref(root + "/Card Canvas/Card", "HeroInfoCreation")},
        {"heroInfoCreationMini", J::array({Ref(root + "/Cars/Car Display 1/Mini Card", "HeroInfoCreationMini")})},
    })}));
    return J{{"objects", J::array({Object(root, Zero(), Zero(), J::array(),
                                          J::array({floor, light, cars, creation, camera, vcam, UnlockCard(root), manager}))})}};
}

J DisplayBundleSources::CrashTutorialScene() {
    const std::string root = "Crash Tutorial";
    J ground = Object("Ground", Zero(), Zero(), Drawn("Display - Floor", "Crash Tutorial - Ground"));
    ground["scale"] = J::array({8, 1, 30});
    // A root of its own, where the HUD finds it to show its picture in the tutorial panel.
    J camera = Object("Camera - Crash Tutorial", J::array({4.5, 2.2 - 500, -1}), J::array({18, -70, 0}), J::array({
        Component("Camera", {{"fieldOfView", 40}, {"nearClipPlane", 0.1}, {"farClipPlane", 80},
                             {"backgroundColor", J::array({0.12, 0.14, 0.2, 1})}}),
    }));
    // The camera starts disabled, so it draws nothing until it is switched on. Index 0 is the
    // Camera, the object's sole component.
    camera["components"][0]["enabled"] = false;
    // The labels share the z of the two cars, -1.5 and 1.5, and hang 2 above the ground, one over
    // each car.
    J labels = Object("Labels", Zero(), Zero(), J::array(), J::array({
        Object("Label A", J::array({0, 2, -1.5}), Zero(), J::array()),
        Object("Label B", J::array({0, 2, 1.5}), Zero(), J::array()),
    }));
    // The animator starts disabled because the controller's default state plays the clip; enabled,
    // it would run from the moment the scene loads. The camera is referenced without the root's
    // name because it is a root object itself.
    J anim = Object("Crash Animation", Zero(), Zero(), J::array({
        Component("CrashAnim", {
            {"animator", Ref(root + "/Crash Animation", "Animator")},
            {"cam", Ref("Camera - Crash Tutorial", "Camera")},
            {"volume", Ref(root + "/Crash Animation", "Volume")},
            {"explosion", Ref(root + "/Explosion", "ParticleSystem")},
            {"carDisplayA", Ref(root + "/Car A", "CarDisplay_Manager")},
            {"carDisplayB", Ref(root + "/Car B", "CarDisplay_Manager")},
            {"camPivot", Ref("Camera - Crash Tutorial")},
            {"uiA", Ref(root + "/Labels/Label A")},
            {"uiB", Ref(root + "/Labels/Label B")},
            {"groundMat", Asset("Crash Tutorial - Ground")},
            {"groundRef", "_MainTex"},
        }),
        Component("Animator", {{"enabled", false}}),
        Component("AssetBundles_Animator", {{"animator", Ref(root + "/Crash Animation", "Animator")},
                                            {"bundleName", TUTORIAL_BUNDLE},
                                            {"assetReference", "Crash Tutorial - Crash"}}),
        Component("Volume", {{"enabled", false}}),
        Component("ShakeAnim"),
    }));
    J explosion = Object("Explosion", J::array({0, 0.6, 0.8}), Zero(), J::array({Component("ParticleSystem")}));
    J light = Object("Light", Zero(), J::array({50, -60, 0}), J::array({Component("Light")}));
    // The whole set sits 500 below the origin. The camera is a second root, does not inherit this
    // and adds the offset itself: 2.2 - 500 = -497.8, which is 2.2 above the ground. Changing one
    // offset means changing the other.
    return J{{"objects", J::array({Object(root, J::array({0, -500, 0}), Zero(), J::array(), J::array({
        ground, light, labels, explosion,
        CarDisplay("Car A", root + "/Car A", J::array({0, 0, -1.5}), Zero(), false),
        CarDisplay("Car B", root + "/Car B", J::array({0, 0, 1.5}), Zero(), false),
        anim})), camera})}};
}

// The bundles are written one after another and the first failure ends the run with its error;
// folders finished before that stay on disk.
bool DisplayBundleSources::Write(const std::string& outFolder, std::string& error) {
    using namespace engine::shaders;
    Folder garage(fs::path(outFolder) / "garage");
    AddMeshes(garage);
    // The alpha of 0.72 leaves the floor partly clear, which the reflection needs; an opaque floor
    // would hide it.
    garage.Add("Garage - Floor", "Material",
               Material(kUnlitTransparent, {{"_Color", {0.16, 0.17, 0.2, 0.72}}}).dump());
    garage.Add("Garage - Wall", "Material", Material(kLit, {{"_Color", {0.32, 0.34, 0.38, 1}}}).dump());
    garage.Add("Garage - Spot", "Material", Material(kUnlitTransparent, {{"_Color", {1, 1, 0.95, 0.08}}}).dump());
    garage.AddScene(GARAGE_SCENE_PATH, GarageScene());
    if (!garage.Finish(GARAGE_BUNDLE, error)) return false;

    Folder unlock(fs::path(outFolder) / "carunlock-metagame");
    AddMeshes(unlock);
    // Transparent like the garage floor, since both displays of this scene ask for a reflection.
    unlock.Add("CarUnlock - Floor", "Material", Material(kUnlitTransparent, {{"_Color", {0.1, 0.1, 0.14, 0.7}}}).dump());
    unlock.Add("CarUnlock - Door", "Material", Material(kLit, {{"_Color", {0.45, 0.45, 0.5, 1}}}).dump());
    // The door opens upward, the engine starts, and the end completes the screen.
    J clip{{"length", 3.0},
           {"bindings", J::array({{{"path", "Door"}, {"property", "Transform.localPosition.y"},
                                   {"curve", Curve({{0, 1.5}, {1.2, 4.6}})}},
                                  {{"path", "Volume"}, {"property", "AnimCaller_Bloom.bloom_Intensity"},
                                   {"curve", Curve({{0, 5}, {1.5, 1}})}}})},
           {"events", J::array({Event(0.3f, "Call_OpenDoor"), Event(1.4f, "Call_Engine"), Event(3.0f, "Call_Complete")})}};
    // The events follow the curves: the door is called at 0.3 while it is rising, the engine at
    // 1.4 after the door stops at 1.2, and completion at 3.0, right at the clip's end. A new
    // length has to keep that last event inside the clip.
    unlock.Add("CarUnlock - Creation Clip", "AnimationClip", clip.dump());
    unlock.Add("CarUnlock - Creation", "AnimatorController", Controller("CarUnlock - Creation Clip", true).dump());
    unlock.AddScene(CAR_UNLOCK_SCENE_PATH, CarUnlockScene());
    if (!unlock.Finish(CAR_UNLOCK_BUNDLE, error)) return false;

    Folder tutorial(fs::path(outFolder) / "tutorial_element");
    AddMeshes(tutorial);
    tutorial.AddImage("Crash Tutorial - Road", "Texture2D", 8, {90, 92, 98, 255});
    tutorial.Add("Crash Tutorial - Ground", "Material",
                 Material(kUnlit, {{"_Color", {0.55, 0.56, 0.6, 1}}, {"_MainTex", Asset("Crash Tutorial - Road")},
                                   {"_MainTex_ST", {1, 4, 0, 0}}}).dump());
    // This clip has no curves; it just times three calls. The burn is undone at 3.8, before the
    // end at 4.0, so the next pass of the loop starts after that call.
    J crash{{"length", 4.0},
            {"events", J::array({Event(1.6f, "Call_Effect"), Event(1.7f, "Call_Burn"), Event(3.8f, "Call_UnBurn")})}};
    tutorial.Add("Crash Tutorial - Crash Clip", "AnimationClip", crash.dump());
    J controller = Controller("Crash Tutorial - Crash Clip", false);
    // Index 1 is Play in the list Controller builds. This has to be set before the dump below, and
    // it makes the crash repeat for as long as the animator runs.
    controller["states"][1]["loop"] = true;
    tutorial.Add("Crash Tutorial - Crash", "AnimatorController", controller.dump());
    tutorial.AddScene(CRASH_TUTORIAL_SCENE_PATH, CrashTutorialScene());
    return tutorial.Finish(TUTORIAL_BUNDLE, error);
}
