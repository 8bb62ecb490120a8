/*
 * Collects files in memory and packs them into a zip with libzip. The Add methods record the
 * content in files_ and, for assets and scenes, a matching table row; Write then builds the table,
 * orders the entries and produces the bytes. Write changes no member, so it can be called again.
 * File names are numbered in order of adding, so equal output needs the same calls in the same
 * order.
 */
#include "engine/bundles/BundleWriter.h"

#include <zip.h>

#include <algorithm>

#include "engine/bundles/BundleArchive.h"
#include "engine/core/JsonFields.h"

namespace engine {
namespace {
// 1 January 2000, 00:00 UTC: any fixed date the zip format can hold.
constexpr time_t kFixedTime = 946684800;

// The extension also steers Write, which stores .png and .audio entries without compression and
// deflates the others.
std::string Extension(const std::string& className) {
    if (className == "Texture2D" || className == "Sprite") return ".png";
    if (className == "AudioClip") return ".audio";
    if (className == "TextAsset") return ".txt";
    return ".json";
}
}  // namespace

void BundleWriter::AddAsset(std::string name, std::string className, std::string bytes) {
    // The number is the count before this asset is added, so the first texture becomes
    // "assets/0.png". Asset names never reach the zip paths, so they may repeat or hold any
    // characters.
    std::string file = "assets/" + std::to_string(assets_.size()) + Extension(className);
    assets_.push_back({std::move(name), std::move(className), file});
    files_.push_back({std::move(file), std::move(bytes)});
}

void BundleWriter::AddScene(std::string path, std::string bytes) {
    std::string file = "scenes/" + std::to_string(scenes_.size()) + ".json";
    scenes_.push_back({std::move(path), file});
    files_.push_back({std::move(file), std::move(bytes)});
}

void BundleWriter::AddRawFile(std::string file, std::string bytes) {
    files_.push_back({std::move(file), std::move(bytes)});
}

std::optional<std::string> BundleWriter::Write(std::string* error) const {
    auto fail = [&](const std::string& why) -> std::optional<std::string> {
        if (error) *error = why;
        return std::nullopt;
    };
    std::string table;
    if (table_) {
        // A table set by hand is written as it stands; the files added are still packed, whatever
        // it says about them.
        table = *table_;
    } else {
        Json t = {{"format", BundleArchive::kFormat}, {"assets", Json::array()}, {"scenes", Json::array()}};
        for (auto& a : assets_)
            t["assets"].push_back({{"name", a.name}, {"class", a.className}, {"file", a.file}});
        for (auto& s : scenes_) t["scenes"].push_back({{"path", s.path}, {"file", s.file}});
        table = t.dump(1);
    }
    std::vector<const File*> sorted;
    File tableFile{BundleArchive::kTableFile, table};
    sorted.push_back(&tableFile);
    for (auto& f : files_) sorted.push_back(&f);
    // The table stays first and the rest go by name as text, so "assets/10.json" comes before
    // "assets/2.json". The stable sort keeps equal names in order of adding, and since entries are
    // added with overwrite, the last one wins.
    std::stable_sort(sorted.begin() + 1, sorted.end(), [](auto* a, auto* b) { return a->name < b->name; });

    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &ze);
    if (!out) return fail("zip: cannot create a buffer");
    // Opening the archive hands it one reference to the buffer. This second one keeps the buffer
    // alive past zip_close so the result can be read back; if opening fails, both must be released
    // here.
    zip_source_keep(out);
    zip_t* za = zip_open_from_source(out, ZIP_TRUNCATE, &ze);
    if (!za) {
        zip_source_free(out);
        zip_source_free(out);
        return fail(std::string("zip: ") + zip_error_strerror(&ze));
    }
    for (const File* f : sorted) {
        // The zip library neither copies nor frees these bytes and reads them only in zip_close,
        // so tableFile and files_ must stay unchanged until then.
        zip_source_t* s = zip_source_buffer(za, f->bytes.data(), f->bytes.size(), 0);
        zip_int64_t idx = s ? zip_file_add(za, f->name.c_str(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
        if (idx < 0) {
            // The archive takes over the source only when adding succeeds, so a failed one is
            // freed by hand.
            if (s) zip_source_free(s);
            // The message is copied out first, because the error text belongs to the archive that
            // zip_discard destroys.
            std::string why = std::string("zip: cannot add '") + f->name + "': " + zip_strerror(za);
            zip_discard(za);
            zip_source_free(out);
            return fail(why);
        }
        zip_file_set_mtime(za, static_cast<zip_uint64_t>(idx), kFixedTime, 0);
        // Images and sounds are compressed already.
        bool packed = f->name.ends_with(".png") || f->name.ends_with(".audio");
        zip_set_file_compression(za, static_cast<zip_uint64_t>(idx), packed ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                 9);
    }
    // Compression and writing happen here. A failed close leaves the archive open, so it still has
    // to be discarded.
    if (zip_close(za) != 0) {
        std::string why = std::string("zip: ") + zip_strerror(za);
        zip_discard(za);
        zip_source_free(out);
        return fail(why);
    }
    std::string bytes;
    if (zip_source_open(out) == 0) {
        char buf[65536];
        zip_int64_t n;
        while ((n = zip_source_read(out, buf, sizeof buf)) > 0) bytes.append(buf, static_cast<size_t>(n));
        zip_source_close(out);
    }
    zip_source_free(out);
    zip_error_fini(&ze);
    // A buffer that could not be opened for reading leaves bytes empty and is reported here.
    if (bytes.empty()) return fail("zip: empty archive");
    return bytes;
}

}  // namespace engine
