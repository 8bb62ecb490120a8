/*
 * Runs a C# helper program under mono and exchanges save-record files with it. Build has to
 * succeed first, because Write and Read start the executable that it leaves in a folder named
 * after a hash of the helper's source. Write returns the bytes of a file the helper made, while
 * Read stores given bytes in a file and returns what the helper prints about them. Describe
 * produces the same kind of text straight from a record's field descriptions, so the two sides can
 * be compared as strings.
 */
#include "tests/shell/general/RecordsPeer.h"

#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/TestSupport.h"

namespace records_peer {
namespace fs = std::filesystem;
namespace {

using testing_support::Env;
using testing_support::RunShell;

std::string Quote(const std::string& s) {
    return testing_support::ShellQuote(s);
}

std::string Source() {
    return Env("GAME_SOURCE_DIR") + "/tests/shell/general/peer/SaveRecords.cs";
}

// The hash of the source text is part of the path, so an edited source leads to a new folder and a
// new compilation. The system's temporary folder stands in when GAME_BINARY_DIR is empty.
fs::path ExePath() {
    std::ifstream in(Source(), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string dir = Env("GAME_BINARY_DIR");
    if (dir.empty()) dir = fs::temp_directory_path().string();
    // The assembly is named after the file: the records' module is "Game.General".
    return fs::path(dir) / "records-peer" / std::to_string(std::hash<std::string>{}(text)) /
           "Game.General.exe";
}

// Write and Read both raise this before naming a file, so no name repeats within a process.
int counter = 0;

// Joins fields as "name=value" with semicolons, in the order the record visits them.
class Describer : public engine::FieldVisitor {
public:
    std::string out;
    void Visit(std::string_view name, engine::FieldRef f) override {
        if (!out.empty()) out += ";";
        out += std::string(name) + "=" + Value(f);
    }

    static std::string Value(engine::FieldRef f) {
        switch (f.type->kind) {
            case engine::FieldKind::Bool:
                return f.as<bool>() ? "true" : "false";
            case engine::FieldKind::Int32:
                return std::to_string(f.as<int32_t>());
            case engine::FieldKind::String:
                return f.as<std::string>();
            case engine::FieldKind::Float: {
                // Without a precision, to_chars gives the shortest text that reads back as the
                // same float, whatever the locale: 0.1f becomes "0.1". It adds no terminating
                // zero, so the string ends at r.ptr.
                char buf[32];
                auto r = std::to_chars(buf, buf + sizeof buf, f.as<float>());
                return std::string(buf, r.ptr);
            }
            case engine::FieldKind::List:
            case engine::FieldKind::Array: {
                // Elements are visited as records, each by its own Describer: two with a field x
                // give "[{x=1},{x=2}]", and an empty list gives "[]".
                std::string s = "[";
                for (size_t i = 0; i < f.type->size(f.ptr); ++i) {
                    Describer inner;
                    f.type->element->visit(f.type->at(f.ptr, i), inner);
                    s += (i ? ",{" : "{") + inner.out + "}";
                }
                return s + "]";
            }
            default:
                return "?";
        }
    }
};

}  // namespace

bool CompilerPresent() {
    // The status is 0 only when both commands are found.
    return RunShell("command -v mcs >/dev/null 2>&1 && command -v mono >/dev/null 2>&1").second == 0;
}

bool Build(std::string& error) {
    const fs::path exe = ExePath();
    std::error_code ec;
    if (fs::exists(exe, ec)) return true;
    // Test processes run side by side: each compiles into its own folder and moves it into place.
    const fs::path staging = exe.parent_path().string() + ".tmp" + std::to_string(getpid());
    // This also creates the common parent folder, which the rename below needs.
    fs::create_directories(staging, ec);
    auto [out, status] = RunShell("mcs -nologo -out:" + Quote((staging / exe.filename()).string()) + " " +
                                  Quote(Source()) + " 2>&1");
    if (status != 0) {
        error = "mcs failed: " + out;
        fs::remove_all(staging, ec);
        return false;
    }
    // When another process has already put its folder in place, the rename fails; this copy is
    // then deleted and the existing executable is used.
    fs::rename(staging, exe.parent_path(), ec);
    if (ec) fs::remove_all(staging, ec);
    // The comma expression stores the message and yields false.
    return fs::exists(exe, ec) || (error = "the compiled peer is missing", false);
}

std::optional<std::vector<uint8_t>> Write(const std::string& kind, const std::string& dir) {
    const std::string file = dir + "/peer-" + kind + "-" + std::to_string(++counter) + ".dat";
    if (RunShell("mono " + Quote(ExePath().string()) + " write " + Quote(file) + " " + kind).second != 0)
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::optional<std::string> Read(const std::vector<uint8_t>& bytes, const std::string& dir) {
    const std::string file = dir + "/ours-" + std::to_string(++counter) + ".dat";
    {
        // The inner block closes the stream, so all bytes are written out before mono opens the
        // file.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Error output is dropped, so the text holds only what the helper prints about the record.
    auto [text, status] =
        RunShell("mono " + Quote(ExePath().string()) + " read " + Quote(file) + " 2>/dev/null");
    if (status != 0) return std::nullopt;
    return text;
}

std::string Describe(engine::FieldRef record) {
    Describer d;
    record.type->visit(record.ptr, d);
    return std::string(record.type->name) + ":" + d.out;
}

}  // namespace records_peer
