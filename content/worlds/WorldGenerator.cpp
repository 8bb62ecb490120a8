/*
 * Turns a world's JSON description into its scenes, visual assets and navigation-mesh source.
 * LoadSource parses a file, ReadSource checks the document and fills a WorldSource, with ParseRoad
 * expanding road lines into pieces, and Generate builds the tracks and hands them to the scene
 * writers. Failures come back as the string side of the returned variant, and the first one ends
 * the step without a partial result. Generate checks track numbers itself, since ReadSource does
 * not.
 */
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "content/worlds/WorldSource.h"
#include "toolkit/tracktool/TrackBuilder.h"
#include "toolkit/tracktool/TrackSceneWriter.h"

namespace {
// Each track of a world lies in its own strip of the world, so no two roads cross.
constexpr float kTrackSpacing = 2500;
// Bounds the count of tracks in ReadSource and also the track number in Generate, so valid numbers
// run from 0 to 63.
constexpr size_t kMaxTracks = 64;
constexpr size_t kMaxPieces = 256;

// Accepts a text only if strtof consumes it to the last character, so 90x is refused instead of
// being read as 90. Empty texts and those longer than 12 characters give no value.
std::optional<float> Number(const std::string& text) {
    if (text.empty() || text.size() > 12) return std::nullopt;
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return std::nullopt;
    return v;
}
}  // namespace

const std::vector<std::string>& WorldGenerator::DefaultWorlds() {
    static const std::vector<std::string> worlds{"city", "coast", "desert", "snowy", "tropical"};
    return worlds;
}

std::variant<std::vector<TrackPieceSource>, std::string> WorldGenerator::ParseRoad(const std::string& road) {
    std::vector<TrackPieceSource> pieces;
    std::istringstream in(road);
    std::string token;
    while (in >> token) {
        if (pieces.size() >= kMaxPieces) return "too many pieces";
        TrackPieceSource p;
        std::string body = token.substr(1);
        // The wall mark comes off before the numbers are parsed, since Number would refuse the
        // leftover letter. L90:110w becomes 90:110, then turn -90 and length 110 with both arcens
        // false.
        if (!body.empty() && body.back() == 'w') {
            p.innerArcen = p.outerArcen = false;
            body.pop_back();
        }
        const auto colon = body.find(':');
        const auto first = Number(body.substr(0, colon));
        const auto secondNumber = colon == std::string::npos ? std::nullopt : Number(body.substr(colon + 1));
        const char kind = token[0];
        // S takes exactly one number and the other kinds two, so S50:3 and R90 are both bad
        // pieces. Past this check only S can lack the second number, and it does not use it.
        if (!first || (kind != 'S' && !secondNumber) || (kind == 'S' && colon != std::string::npos))
            return "bad piece '" + token + "'";
        const float second = secondNumber.value_or(0.0f);
        switch (kind) {
            case 'S':
                p.length = *first;
                break;
            case 'R':
                p.piece = "curve", p.turn = *first, p.length = second;
                break;
            case 'L':
                p.piece = "curve", p.turn = -*first, p.length = second;
                break;
            case 'U':
                p.rise = *first, p.length = second;
                break;
            case 'D':
                p.rise = -*first, p.length = second;
                break;
            default:
                return "bad piece '" + token + "'";
        }
        pieces.push_back(p);
    }
    return pieces;
}

std::variant<WorldSource, std::string> WorldGenerator::ReadSource(const engine::Json& doc) {
    if (!doc.is_object() || !doc.contains("world") || !doc["world"].is_string() || !doc.contains("tracks") ||
        !doc["tracks"].is_array())
        return std::string("world source needs \"world\" and \"tracks\"");
    WorldSource w;
    w.world = doc["world"].get<std::string>();
    if (doc.contains("cars") && doc["cars"].is_number_integer()) w.cars = doc["cars"].get<int>();
    if (doc.contains("climates") &&
        !engine::ReadJson(doc["climates"],
                          engine::FieldRef{&engine::FieldTypeOf<std::vector<std::string>>(), &w.climates}))
        return "world " + w.world + ": climates are not a list of names";
    if (doc["tracks"].size() > kMaxTracks) return "world " + w.world + ": too many tracks";
    for (const auto& t : doc["tracks"]) {
        TrackSource track;
        if (!t.is_object() || !engine::FromJson(t, track)) return "world " + w.world + ": unreadable track";
        if (t.contains("road")) {
            if (!t["road"].is_string()) return "world " + w.world + ": road is not a text";
            auto pieces = ParseRoad(t["road"].get<std::string>());
            if (auto* error = std::get_if<std::string>(&pieces))
                return "Track " + w.world + " " + std::to_string(track.number) + ": " + *error;
            // A road line replaces whatever pieces were read from the track's own fields.
            track.pieces = std::get<std::vector<TrackPieceSource>>(pieces);
        }
        // Decided by the key's presence, so an explicit origin of zero is kept. Track 3 without
        // the key starts at 7500 on the first axis.
        if (!t.contains("origin")) track.origin = {track.number * kTrackSpacing, 0, 0};
        w.tracks.push_back(track);
    }
    return w;
}

engine::Json WorldGenerator::Return_WorldData(const WorldSource& source) {
    int low = 0, high = 0;
    // The first track seeds both bounds, so numbers 3, 1 and 5 give 1 and 5; a world without
    // tracks reports 0 and 0.
    for (size_t i = 0; i < source.tracks.size(); ++i) {
        low = i == 0 ? source.tracks[i].number : std::min(low, source.tracks[i].number);
        high = i == 0 ? source.tracks[i].number : std::max(high, source.tracks[i].number);
    }
    return {
        {"worldName", source.world}, {"tracksMin", low}, {"tracksMax", high}, {"climates", source.climates}};
}

std::variant<WorldSource, std::string> WorldGenerator::LoadSource(const std::string& path) {
    std::ifstream in(path);
    if (!in) return "cannot read " + path;
    std::stringstream text;
    text << in.rdbuf();
    auto doc = engine::ParseJson(text.str(), path);
    if (!doc) return path + " is not JSON";
    return ReadSource(*doc);
}

std::variant<WorldScenes, std::string> WorldGenerator::Generate(const WorldSource& source) {
    std::vector<BuiltTrack> built;
    for (const TrackSource& t : source.tracks) {
        if (t.number < 0 || t.number >= static_cast<int>(kMaxTracks))
            return "Track " + source.world + " " + std::to_string(t.number) + ": track number out of range";
        // Visual scenes are keyed by track number, so a repeated number would overwrite the
        // earlier track's scene.
        for (auto& other : built)
            if (other.source.number == t.number)
                return "Track " + source.world + " " + std::to_string(t.number) + ": track number used twice";
        auto result = TrackBuilder::Build(source.world, t, source.cars);
        if (auto* error = std::get_if<std::string>(&result)) return *error;
        built.push_back(std::move(std::get<BuiltTrack>(result)));
    }
    WorldScenes out;
    out.world = source.world;
    out.scenes["gameplay_" + source.world] = TrackSceneWriter::WriteGameplayScene(source.world, built);
    engine::Json vertices = engine::Json::array(), triangles = engine::Json::array();
    for (const BuiltTrack& t : built) {
        out.scenes["visual_" + source.world + "_" + std::to_string(t.source.number)] =
            WorldVisualsWriter::WriteScene(t, source.climates);
        for (const BuiltPiece& p : t.pieces) {
            // Triangle indices count from the piece's own first vertex, so they are shifted by the
            // number of vertices already merged, read before this piece's are appended. After a
            // first piece with 8 vertices, index 0 of the next one becomes 8.
            const int base = static_cast<int>(vertices.size());
            for (auto& v : p.roadVertices) vertices.push_back({v.x, v.y, v.z});
            for (int i : p.roadTriangles) triangles.push_back(base + i);
        }
    }
    out.visualAssets = WorldVisualsWriter::WriteAssets(source.world, source.climates, built);
    out.navMeshSource = {{"vertices", vertices}, {"triangles", triangles}};
    return out;
}
