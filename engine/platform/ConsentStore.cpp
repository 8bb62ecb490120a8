/*
 * Stores the consent record as a small JSON object and checks it on the way back in. Read either
 * returns a record that passed every check or the defaults, so callers never see half of a damaged
 * file. Write does no checking of its own.
 */
#include "engine/platform/ConsentStore.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Log.h"

namespace engine::platform {
namespace {
bool Known(const std::string& status) {
    return status == "unknown" || status == "required" || status == "not_required" || status == "obtained";
}
// Empty passes, as nothing answered yet is a valid state; more than 64 characters does not.
bool Bits(const std::string& bits) {
    for (char c : bits)
        if (c != '0' && c != '1') return false;
    return bits.size() <= 64;
}
}  // namespace

std::string ConsentStore::Path() {
    return Application::persistentDataPath() + "/" + kFileName;
}

ConsentRecord ConsentStore::Read() {
    std::ifstream in(Path(), std::ios::binary);
    // A file that cannot be opened gives the defaults without a warning, since a first run has
    // none.
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    ConsentRecord record;
    auto doc = ParseJson(text.str(), kFileName);
    // A missing key falls back to a null value, which is not a string, so the typed reads below
    // cannot throw.
    const bool fits = doc && doc->is_object() && doc->value("status", Json()).is_string() &&
                      doc->value("bits", Json()).is_string();
    if (fits) {
        record.status = (*doc)["status"].get<std::string>();
        record.bits = (*doc)["bits"].get<std::string>();
    }
    if (!fits || !Known(record.status) || !Bits(record.bits)) {
        Log::Warning(std::string("consent: the stored consent in '") + kFileName +
                     "' is unreadable; consent is asked again");
        return {};
    }
    return record;
}

bool ConsentStore::Write(const ConsentRecord& record) {
    std::error_code ec;
    std::filesystem::create_directories(Application::persistentDataPath(), ec);
    std::ofstream out(Path(), std::ios::binary | std::ios::trunc);
    out << Json{{"status", record.status}, {"bits", record.bits}}.dump() << '\n';
    // Closed before the test so that errors from the final flush are reported too.
    out.close();
    if (!out) Log::Error(std::string("consent: the consent could not be written to '") + kFileName + "'");
    return static_cast<bool>(out);
}

}  // namespace engine::platform
