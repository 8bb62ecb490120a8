/*
 * Builds the moving scenery of each track in both driving directions and grafts it into scenes
 * that are already written. For each direction a detached object tree is built and turned into
 * JSON, and the wanted subtree is copied under the matching object of the visual scene, while the
 * knock-down props go to the gameplay scene. The scenes are searched by object name and component
 * type, so they must exist with their track roots and controllers before this runs. After the
 * graft, the track controller and the light environment get references to the new objects by path.
 * An error returns false with a message, and changes made to the scenes up to then stay in place.
 */
#include "content/world_actions/WorldActionsContent.h"

#include <algorithm>

#include "content/world_actions/WorldActionAssets.h"
#include "content/world_actions/WorldActionPieces.h"
#include "content/world_visuals/WorldStyle.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneFile.h"
#include "toolkit/tracktool/TrackBuilder.h"
#include "toolkit/tracktool/TrackSceneWriter.h"

namespace {
using engine::Json;

// Looks at direct children only and gives the first match, or nullptr when there is no list or no
// such name. The pointer aims into the array itself, so edits through it change the scene, and it
// goes stale once that same array grows.
Json* FindChild(Json& object, const std::string& name) {
    if (!object.contains("children")) return nullptr;
    for (Json& c : object["children"])
        if (c.value("name", "") == name) return &c;
    return nullptr;
}

// Same contract as FindChild, for the first component whose type string matches exactly.
Json* FindComponent(Json& object, const std::string& type) {
    if (!object.contains("components")) return nullptr;
    for (Json& c : object["components"])
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

// The path runs from the scene's root object down by name, so renaming any object on the way
// breaks the reference.
Json Ref(const std::string& path, const std::string& component) {
    return Json{{"ref", path}, {"component", component}};
}

// The track as that direction drives it.
BuiltTrack Driven(const BuiltTrack& track, bool inverse) {
    // Only the path is turned round in the copy; the pieces and the source stay as they were built
    // for the forward direction.
    BuiltTrack driven = track;
    if (inverse) driven.path = track.path.Reversed();
    return driven;
}

// The direction's knock-down props, under its root in the gameplay scene.
bool AddGameplayProps(const BuiltTrack& track, bool inverse, Json& scene) {
    // The same name serves to find the root in the scene and to name the detached tree, which
    // keeps the paths inside the props true after the copy.
    const std::string name = TrackSceneWriter::TrackObjectName(track.source.number, inverse);
    const BuiltTrack driven = Driven(track, inverse);
    for (Json& o : scene["objects"]) {
        if (o.value("name", "") != name) continue;
        // The temporary tree lives until the end of this statement, so it is written to JSON
        // within it.
        Json written = engine::SceneFile::WriteObject(*WorldActionPieces::GameplayProps(driven, name));
        // Only the props child is taken over, because the scene already has the root that wraps
        // it.
        Json* props = FindChild(written, WorldActionPieces::kProps);
        if (!props) return false;
        o["children"].push_back(*props);
        return true;
    }
    return false;
}
}  // namespace

// The pieces are added under the innermost object only; the two above it exist to give the paths
// their beginning, and AddWorldActions copies just the kRoot subtree.
std::unique_ptr<engine::GameObject> WorldActionsContent::Build(const BuiltTrack& track, bool inverse,
                                                               const std::vector<std::string>& climates,
                                                               WorldActionAssets& assets) {
    auto root = engine::GameObject::CreateDetached("Visuals");
    auto* direction = engine::GameObject::Create(inverse ? "Track Inverse" : "Track", root->transform());
    auto* actions = engine::GameObject::Create(kRoot, direction->transform());
    // WorldActionPieces holds this track by reference, so the copy must outlive `pieces`.
    const BuiltTrack driven = Driven(track, inverse);
    const bool rainy = std::find(climates.begin(), climates.end(), "Rainy") != climates.end();
    WorldActionPieces pieces{driven, WorldStyle::Of(track.world), assets, actions,
                             TrackSceneWriter::TrackObjectName(track.source.number, inverse)};
    pieces.AddAll(rainy);
    return root;
}

bool WorldActionsContent::AddWorldActions(const WorldSource& source, WorldScenes& scenes, std::string& error) {
    WorldActionAssets assets;
    for (const TrackSource& t : source.tracks) {
        auto it = scenes.scenes.find("visual_" + source.world + "_" + std::to_string(t.number));
        auto gameplay = scenes.scenes.find("gameplay_" + source.world);
        // A track lacking either scene is skipped without an error. The visual scene belongs to
        // one track, as in "visual_city_2", while the gameplay scene "gameplay_city" is shared by
        // the world's tracks.
        if (it == scenes.scenes.end() || gameplay == scenes.scenes.end()) continue;
        auto built = TrackBuilder::Build(source.world, t, source.cars);
        if (auto* e = std::get_if<std::string>(&built)) {
            error = *e;
            return false;
        }
        // This pointer stays valid through both directions, since later steps add to nested lists
        // and not to the scene's "objects" array.
        Json* visuals = nullptr;
        for (Json& o : it->second["objects"])
            if (o.value("name", "") == "Visuals") visuals = &o;
        if (!visuals) {
            error = "visual scene of " + source.world + " track " + std::to_string(t.number) + " has no Visuals root";
            return false;
        }
        for (bool inverse : {false, true}) {
            const std::string name = inverse ? "Track Inverse" : "Track";
            Json* direction = FindChild(*visuals, name);
            // The controller sits in the direction's "components", so adding to its "children"
            // below does not move it.
            Json* controller = direction ? FindComponent(*direction, "VisualsTrack_Controller") : nullptr;
            if (!controller) {
                error = "visual scene of " + source.world + " has no track controller under " + name;
                return false;
            }
            auto tree = Build(std::get<BuiltTrack>(built), inverse, source.climates, assets);
            Json written = engine::SceneFile::WriteObject(*tree);
            Json* part = FindChild(written, name);
            Json* mine = part ? FindChild(*part, kRoot) : nullptr;
            if (!mine) {
                error = "scenery actions of " + source.world + " were not written";
                return false;
            }
            // The tunnel mouths switch this scene's main light.
            for (const char* mouth : {WorldActionPieces::kShadeOut, WorldActionPieces::kShadeIn})
                if (Json* zone = FindChild(*mine, mouth))
                    if (Json* shade = FindComponent(*zone, "RaceAction_CarShadow"))
                        (*shade)["lightEnviroment"] = Ref("Visuals/Light Enviroment", "LightEnviroment_Manager");
            (*direction)["children"].push_back(*mine);
            if (!AddGameplayProps(std::get<BuiltTrack>(built), inverse, gameplay->second)) {
                error = "gameplay scene of " + source.world + " has no track root for track " + std::to_string(t.number);
                return false;
            }
            // For the inverse direction this gives "Visuals/Track Inverse/Scenery Actions/", to
            // which the piece's own name is added.
            const std::string at = "Visuals/" + name + "/" + kRoot + "/";
            (*controller)["trackLine"] = Ref(at + WorldActionPieces::kGuideLine, "TrackLine");
            (*controller)["loopTrackLine"] = Ref(at + WorldActionPieces::kLoopGuideLine, "TrackLine");
            // The rain shows only under a climate that rains; the light environment switches it.
            if (Json* light = FindChild(*visuals, "Light Enviroment"))
                if (Json* env = FindComponent(*light, "LightEnviroment_Manager"); env && FindChild(*mine, "Rain"))
                    (*env)["specialEffectModification"].push_back(Ref(at + "Rain", "SpecialEffectModification_SetActive"));
        }
    }
    // Runs once per world after the last track, so the assets are not repeated for each track; an
    // early error return leaves them out.
    for (auto& a : WorldActionAssets::Write(WorldStyle::Of(source.world).seaColor)) scenes.visualAssets.push_back(std::move(a));
    return true;
}
