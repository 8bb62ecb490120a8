#pragma once
// The protocol-buffer wire format (proto3) for the few messages the game writes itself: varint and
// embedded-message fields, with proto3's rule that a field holding its zero value is left out, and
// length-delimited framing of whole messages.

#include <cstdint>
#include <string>

namespace engine::sdk {

class Proto3Writer {
public:
    // A varint field (int32, int64, enums); negative values take ten bytes, as the format says.
    Proto3Writer& Varint(int field, int64_t value);
    // An embedded message or bytes field; left out when empty.
    Proto3Writer& Bytes(int field, const std::string& bytes);
    const std::string& bytes() const { return out_; }

    static void AppendVarint(std::string& out, uint64_t value);
    // `message` preceded by its length as a varint.
    static std::string Delimited(const std::string& message);

private:
    std::string out_;
};

}  // namespace engine::sdk
