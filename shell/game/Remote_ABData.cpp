/*
 * Reads the remote text twice: once into a typed record, then as bare JSON whose keys are compared
 * with the names the record's own Fields hands out. The second pass exists to catch absent keys,
 * and a value added to Fields becomes required without further code.
 */
#include "shell/game/Remote_ABData.h"

#include "engine/core/JsonFields.h"
#include "engine/serial/OutsideJson.h"
#include "toolkit/debuglog/DebugLog_System.h"

namespace {
// Lists the members a JSON object lacks.
class MissingMembers : public engine::FieldVisitor {
public:
    explicit MissingMembers(const engine::Json& j) : j_(j) {}
    std::string missing;
    void Visit(std::string_view name, engine::FieldRef) override {
        // Names are joined in Fields order, for example "aiAssistanceWeight, kestrixBrakeWeight"
        // when those two are absent.
        if (!j_.contains(std::string(name))) missing += (missing.empty() ? "" : ", ") + std::string(name);
    }

private:
    // Held by reference, so the parsed JSON must outlive the visitor.
    const engine::Json& j_;
};
}  // namespace

std::optional<Remote_ABData> Remote_ABData::FromRemote(std::string_view _text) {
    auto record = engine::OutsideJson::Read<Remote_ABData>(_text, "remote tuning record");
    if (!record) return std::nullopt;
    auto j = engine::ParseJson(_text, "remote tuning record");
    MissingMembers check(*j);
    record->Fields(check);
    if (!check.missing.empty()) {
        DebugLog_System::DebugLog("Tuning", "Remote tuning record refused: it lacks " + check.missing,
                                  DebugLog_System::DebugLogType::Error);
        return std::nullopt;
    }
    return record;
}
