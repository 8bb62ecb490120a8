/*
 * Opens a zip archive held in memory, reads its JSON table into asset and scene lists, and returns
 * single files whole. Open runs the steps in order: the archive itself, then ReadTable, then
 * WithinExpandedLimit, which needs the lists. If one fails, no archive is returned. Read serves
 * both the table and later callers, and checks sizes before allocating and again while unpacking.
 */
#include "engine/bundles/BundleArchive.h"

#include <zip.h>

#include <algorithm>

#include "engine/bundles/BundleName.h"
#include "engine/core/JsonFields.h"

namespace engine {

struct BundleArchive::Zip {
    zip_t* za = nullptr;
    // Discarding closes the archive without writing anything; the early returns in Open rely on
    // this to release it.
    ~Zip() {
        if (za) zip_discard(za);
    }
};

// Defined here because destroying the Zip member needs its complete type.
BundleArchive::~BundleArchive() = default;

std::unique_ptr<BundleArchive> BundleArchive::Open(std::string bytes, std::string& error) {
    std::unique_ptr<BundleArchive> a(new BundleArchive());
    a->bytes_ = std::move(bytes);
    a->zip_ = std::make_unique<Zip>();
    zip_error_t ze;
    zip_error_init(&ze);
    // The 0 tells libzip not to free the buffer, and it does not copy it either. The bytes are
    // therefore moved into the archive object first and must stay unchanged while the zip is open.
    zip_source_t* src = zip_source_buffer_create(a->bytes_.data(), a->bytes_.size(), 0, &ze);
    if (!src) {
        error = std::string("archive: ") + zip_error_strerror(&ze);
        zip_error_fini(&ze);
        return nullptr;
    }
    a->zip_->za = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &ze);
    if (!a->zip_->za) {
        error = std::string("not a readable archive: ") + zip_error_strerror(&ze);
        // A successful open takes over the source; after a failed one it still belongs to this
        // function and must be freed.
        zip_source_free(src);
        zip_error_fini(&ze);
        return nullptr;
    }
    zip_error_fini(&ze);
    if (static_cast<size_t>(zip_get_num_entries(a->zip_->za, 0)) > kMaxEntries) {
        error = "archive has too many entries";
        return nullptr;
    }
    if (!a->ReadTable(error) || !a->WithinExpandedLimit(error)) return nullptr;
    return a;
}

// Dividing before comparing keeps the multiplication from overflowing. The result is then held
// between the two bounds: an archive of 0 bytes scales to 0 and is raised to kMinExpandedBytes.
size_t BundleArchive::ExpandedLimit(size_t archiveBytes) {
    size_t scaled = archiveBytes > kMaxExpandedBytes / kMaxExpansion ? kMaxExpandedBytes : archiveBytes * kMaxExpansion;
    return std::clamp(scaled, kMinExpandedBytes, kMaxExpandedBytes);
}

bool BundleArchive::WithinExpandedLimit(std::string& error) const {
    std::vector<const std::string*> files;
    for (auto& a : assets_) files.push_back(&a.file);
    for (auto& s : scenes_) files.push_back(&s.file);
    const size_t limit = ExpandedLimit(bytes_.size());
    size_t total = 0;
    for (const std::string* file : files) {
        zip_stat_t st;
        zip_stat_init(&st);
        // A missing file is reported when it is read.
        if (zip_stat(zip_->za, file->c_str(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) continue;
        // `total` never exceeds `limit`, so the subtraction cannot wrap. With a limit of 100 and a
        // total of 70, a file of 30 passes and one of 31 is refused. A file named by two entries
        // counts twice.
        if (st.size > limit - total) {
            error = "the files the table names expand to more than " + std::to_string(limit) +
                    " bytes, out of proportion to an archive of " + std::to_string(bytes_.size()) + " bytes";
            return false;
        }
        total += static_cast<size_t>(st.size);
    }
    return true;
}

std::optional<std::string> BundleArchive::Read(const std::string& file, std::string& error) const {
    zip_t* za = zip_->za;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(za, file.c_str(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
        !(st.valid & ZIP_STAT_INDEX)) {
        error = "missing file '" + file + "'";
        return std::nullopt;
    }
    // The table has its own limit, and either limit is applied before the declared size is used to
    // allocate the result.
    size_t limit = file == kTableFile ? kMaxTableBytes : kMaxFileBytes;
    if (st.size > limit) {
        error = "file '" + file + "' is too large";
        return std::nullopt;
    }
    // Opens by the index from the stat above, so the entry read is the one whose size was checked.
    zip_file_t* f = zip_fopen_index(za, st.index, 0);
    if (!f) {
        error = "cannot open '" + file + "': " + zip_strerror(za);
        return std::nullopt;
    }
    std::string out(static_cast<size_t>(st.size), '\0');
    size_t got = 0;
    bool ok = true;
    // Read to the end (one byte past the declared size) so that the checksum is verified.
    while (true) {
        char extra;
        // Once the buffer is full, reads go to the spare byte. For a declared size of 5, the sixth
        // byte is asked for there: getting none ends the loop, getting one means the file is
        // longer than declared. An empty file starts with the spare byte.
        char* dst = got < out.size() ? out.data() + got : &extra;
        zip_uint64_t want = got < out.size() ? out.size() - got : 1;
        zip_int64_t n = zip_fread(f, dst, want);
        if (n < 0) {
            error = "damaged file '" + file + "': " + zip_file_strerror(f);
            ok = false;
            break;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
        if (got > out.size()) {
            error = "file '" + file + "' is longer than declared";
            ok = false;
            break;
        }
    }
    zip_fclose(f);
    // Data that ended early would otherwise be returned padded with the zero bytes the buffer was
    // filled with.
    if (ok && got != out.size()) {
        error = "file '" + file + "' is truncated";
        ok = false;
    }
    if (!ok) return std::nullopt;
    return out;
}

// Both lists are optional, and a missing one stays empty. A malformed entry fails the whole table;
// entries added before it do not matter, since Open then drops the archive.
bool BundleArchive::ReadTable(std::string& error) {
    auto text = Read(kTableFile, error);
    if (!text) return false;
    auto table = ParseJson(*text, "bundle table");
    if (!table || !table->is_object()) {
        error = "bundle table is not a JSON object";
        return false;
    }
    auto format = table->find("format");
    if (format == table->end() || !format->is_number_integer() || format->get<int>() != kFormat) {
        error = "bundle table has an unknown format";
        return false;
    }
    // Copies a string member into `out`; false when the key is missing or holds another type.
    auto field = [&](const Json& e, const char* key, std::string& out) {
        auto it = e.find(key);
        if (it == e.end() || !it->is_string()) return false;
        out = it->get<std::string>();
        return true;
    };
    if (auto it = table->find("assets"); it != table->end()) {
        if (!it->is_array() || it->size() > kMaxEntries) {
            error = "bundle table: 'assets' is not a list";
            return false;
        }
        for (const Json& e : *it) {
            BundleAssetEntry a;
            // Names need not be unique, so lookups must expect duplicates. The file path is
            // checked here, but whether the archive holds that file shows only when it is read.
            if (!e.is_object() || !field(e, "name", a.name) || !field(e, "class", a.className) ||
                !field(e, "file", a.file) || a.name.empty() || a.className.empty() ||
                !BundleName::IsSafeRelativePath(a.file)) {
                error = "bundle table: malformed asset entry";
                return false;
            }
            assets_.push_back(std::move(a));
        }
    }
    if (auto it = table->find("scenes"); it != table->end()) {
        if (!it->is_array() || it->size() > kMaxEntries) {
            error = "bundle table: 'scenes' is not a list";
            return false;
        }
        for (const Json& e : *it) {
            BundleSceneEntry s;
            if (!e.is_object() || !field(e, "path", s.path) || !field(e, "file", s.file) || s.path.empty() ||
                !BundleName::IsSafeRelativePath(s.file)) {
                error = "bundle table: malformed scene entry";
                return false;
            }
            scenes_.push_back(std::move(s));
        }
    }
    return true;
}

}  // namespace engine
