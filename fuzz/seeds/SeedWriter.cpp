// Writes the seed corpus of every fuzz target from the built content, on each build:
//   fuzz_seeds --content <build>/content_out --source <repository> --out <build>/fuzz_seeds
// bundles as they are served; their templates, scenes, pictures, sounds, manifests and language tables taken
// out of them; the boot files; the world sources; models made from the content's pictures; and records of
// the game's saved classes. Equal files are written once.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/bundles/BundleArchive.h"
#include "engine/core/JsonFields.h"
#include "engine/serial/NrbfWriter.h"
#include "race/general/RaceResultData.h"
#include "shell/general/MetaData.h"
#include "toolkit/utils/Base64.h"

namespace fs = std::filesystem;

namespace {

// Remembers the bytes of each target's seeds, to drop repeats and to number the files. Repeats are
// looked for within one target only, so the same bytes may be stored under two.
class Corpora {
public:
    explicit Corpora(fs::path out) : out_(std::move(out)) {}

    void Add(const std::string& target, const std::string& bytes) {
        if (!seen_[target].insert(bytes).second) return;
        fs::create_directories(out_ / target);
        // The set already holds the new seed, so its size is the file's number: the first is
        // 1.seed, and a repeat leaves no gap.
        std::ofstream(out_ / target / (std::to_string(seen_[target].size()) + ".seed"), std::ios::binary) << bytes;
    }
    size_t Count(const std::string& target) const {
        auto it = seen_.find(target);
        return it == seen_.end() ? 0 : it->second.size();
    }

private:
    fs::path out_;
    std::map<std::string, std::set<std::string>> seen_;
};

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Sorted because a directory walk has no fixed order, and the seed numbers and the choice of
// pictures for models follow from this one. An empty extension takes every regular file.
std::vector<fs::path> FilesUnder(const fs::path& dir, const std::string& extension = "") {
    std::vector<fs::path> out;
    std::error_code ec;
    // With `ec`, a folder that cannot be opened gives an empty list instead of an exception.
    for (auto& e : fs::recursive_directory_iterator(dir, ec))
        if (e.is_regular_file() && (extension.empty() || e.path().extension() == extension))
            out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

// The language target's first byte picks the table's form: low bit clear for XML, set for JSON.
std::string LanguageSeed(const std::string& text) {
    // Passes over white space and the bytes of a UTF-8 byte order mark, so an XML table saved with
    // a mark is still seen to begin with '<'. Text with nothing else in it is marked as JSON.
    size_t first = text.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    bool xml = first != std::string::npos && text[first] == '<';
    // The count-and-character constructor keeps the zero byte: the 4 bytes of "<a/>" become a
    // 5-byte seed starting with 0.
    return std::string(1, xml ? '\0' : '\1') + text;
}

// The pieces taken out of one served bundle.
void TakeApart(const std::string& bundleName, const std::string& bytes, Corpora& c) {
    std::string error;
    auto archive = engine::BundleArchive::Open(bytes, error);
    // The caller has added the whole bundle by now, so one that does not open still serves as a
    // bundle seed.
    if (!archive) {
        std::fprintf(stderr, "fuzz_seeds: bundle %s skipped: %s\n", bundleName.c_str(), error.c_str());
        return;
    }
    for (auto& s : archive->scenes())
        if (auto text = archive->Read(s.file, error)) c.Add("scene", *text);
    const bool languageBundle = bundleName.rfind("text-", 0) == 0;
    for (auto& a : archive->assets()) {
        auto text = archive->Read(a.file, error);
        if (!text) continue;
        // Templates share the scene target, which tells them from scenes by the missing "objects"
        // key.
        if (a.className == "GameObject") c.Add("scene", *text);
        if (a.className == "Texture2D" || a.className == "Sprite") c.Add("picture", *text);
        if (a.className == "AudioClip") c.Add("sound", *text);
        if (a.className == "AssetBundleManifest") c.Add("boot", *text);
        if (a.className == "TextAsset" && languageBundle) c.Add("language", LanguageSeed(*text));
    }
}

// A one-quad model wearing `png`: as a binary model with the picture in its binary chunk, and as a text
// model with everything in one embedded buffer.
void AddModels(const std::string& png, Corpora& c) {
    const float pos[12] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
    const float uv[8] = {0, 0, 1, 0, 1, 1, 0, 1};
    const uint16_t idx[6] = {0, 1, 2, 0, 2, 3};
    std::string bin(reinterpret_cast<const char*>(pos), sizeof pos);
    bin.append(reinterpret_cast<const char*>(uv), sizeof uv);
    bin.append(reinterpret_cast<const char*>(idx), sizeof idx);
    // 48 + 32 + 12 = 92, where the picture begins. A picture of 101 bytes brings `bin` to 193,
    // padded to 196, while its view keeps the unpadded 101.
    const size_t pngAt = bin.size();
    bin += png;
    while (bin.size() % 4) bin += '\0';
    // Views 0 to 2 hold positions, texture coordinates and indices for the accessors of the same
    // numbers; view 3 is the picture. The buffer has no uri yet, which in a binary model points it
    // at the binary chunk.
    engine::Json j = {
        {"asset", {{"version", "2.0"}}},
        {"scene", 0},
        {"scenes", {{{"nodes", {0}}}}},
        {"nodes", {{{"name", "Quad"}, {"mesh", 0}, {"translation", {0, 1, 0}}}}},
        {"meshes",
         {{{"name", "Quad"},
           {"primitives",
            {{{"attributes", {{"POSITION", 0}, {"TEXCOORD_0", 1}}}, {"indices", 2}, {"material", 0}}}}}}},
        {"materials",
         {{{"name", "Car - Main - 1"}, {"pbrMetallicRoughness", {{"baseColorTexture", {{"index", 0}}}}}}}},
        {"textures", {{{"source", 0}}}},
        {"images", {{{"name", "paint"}, {"bufferView", 3}, {"mimeType", "image/png"}}}},
        {"bufferViews",
         {{{"buffer", 0}, {"byteOffset", 0}, {"byteLength", sizeof pos}},
          {{"buffer", 0}, {"byteOffset", sizeof pos}, {"byteLength", sizeof uv}},
          {{"buffer", 0}, {"byteOffset", sizeof pos + sizeof uv}, {"byteLength", sizeof idx}},
          {{"buffer", 0}, {"byteOffset", pngAt}, {"byteLength", png.size()}}}},
        {"accessors",
         {{{"bufferView", 0}, {"componentType", 5126}, {"count", 4}, {"type", "VEC3"},
           {"min", {0, 0, 0}}, {"max", {1, 1, 0}}},
          {{"bufferView", 1}, {"componentType", 5126}, {"count", 4}, {"type", "VEC2"}},
          {{"bufferView", 2}, {"componentType", 5123}, {"count", 6}, {"type", "SCALAR"}}}},
        {"buffers", {{{"byteLength", bin.size()}}}},
    };
    std::string json = j.dump();
    while (json.size() % 4) json += ' ';
    auto u32 = [](std::string& out, uint32_t v) {
        // Low byte first on any host, so 0x4E4F534A comes out as the letters J, S, O, N.
        for (int i = 0; i < 4; ++i) out += static_cast<char>(v >> (8 * i));
    };
    std::string glb = "glTF";
    u32(glb, 2);
    // The length of the whole file: a 12-byte header, then two chunks with 8 bytes of header each.
    // 1000 bytes of JSON and 196 of data give 1224. Both parts must be padded before this is
    // worked out.
    u32(glb, static_cast<uint32_t>(12 + 8 + json.size() + 8 + bin.size()));
    u32(glb, static_cast<uint32_t>(json.size()));
    u32(glb, 0x4E4F534A);  // "JSON"
    glb += json;
    u32(glb, static_cast<uint32_t>(bin.size()));
    u32(glb, 0x004E4942);  // "BIN"
    glb += bin;
    c.Add("model", glb);
    // Set only after the binary model is put together, since the uri moves the buffer's data into
    // the text; offsets and lengths stay valid because the same padded `bin` is encoded.
    j["buffers"][0]["uri"] = "data:application/octet-stream;base64," + Base64::Return_Code(bin);
    c.Add("model", j.dump());
}

void AddRecords(Corpora& c) {
    RaceResultData race;
    race.version = "1.4.0";
    race.raceWorld = "city";
    race.raceTrack = {1, 2};
    race.gameMode = "Race";
    race.carData.resize(2);
    race.carData[0].carName = "Player";
    race.carData[1].carName = "Rival";
    race.stars = 2;
    MetaData progress;
    progress.coins = 1200;
    progress.cars.resize(3);
    for (auto bytes : {engine::NrbfWriter::Write(race), engine::NrbfWriter::Write(progress)})
        if (bytes) c.Add("records", std::string(bytes->begin(), bytes->end()));
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> args;
    // Options are read in pairs; a last one without a value is dropped, and of a repeated option
    // the later value counts.
    for (int i = 1; i + 1 < argc; i += 2) args[argv[i]] = argv[i + 1];
    if (!args.count("--content") || !args.count("--source") || !args.count("--out")) {
        std::fprintf(stderr, "usage: fuzz_seeds --content <content_out> --source <repository> --out <dir>\n");
        return 2;
    }
    const fs::path content = args["--content"], source = args["--source"], out = args["--out"];
    // Numbering starts again at 1 on each run, so seeds left from an earlier one would mix with
    // the new.
    fs::remove_all(out);
    Corpora c(out);
    for (const fs::path& p : FilesUnder(content / "Android")) {
        std::string bytes = ReadAll(p);
        c.Add("bundle", bytes);
        TakeApart(p.filename().string(), bytes, c);
    }
    for (const fs::path& p : FilesUnder(content, ".json")) c.Add("boot", ReadAll(p));
    for (const fs::path& p : FilesUnder(source / "content" / "worlds", ".json")) c.Add("world", ReadAll(p));
    for (const fs::path& p : FilesUnder(source / "content" / "text")) c.Add("language", LanguageSeed(ReadAll(p)));
    std::vector<fs::path> pngs;
    // Reads back the pictures that TakeApart wrote, so the bundles must be done first. Names sort
    // as text: of 12 pictures the eight used are 1, 10, 11, 12, 2, 3, 4 and 5.
    for (const fs::path& p : FilesUnder(out / "picture")) pngs.push_back(p);
    for (size_t i = 0; i < pngs.size() && i < 8; ++i) AddModels(ReadAll(pngs[i]), c);
    AddRecords(c);
    const char* targets[] = {"bundle", "scene", "language", "sound", "picture", "model", "boot", "world", "records"};
    for (const char* t : targets) {
        // One target without seeds fails the run, which is how an absent source folder or a
        // renamed asset class comes to light.
        if (c.Count(t) == 0) {
            std::fprintf(stderr, "fuzz_seeds: no seeds for %s in %s\n", t, content.string().c_str());
            return 1;
        }
    }
    return 0;
}
