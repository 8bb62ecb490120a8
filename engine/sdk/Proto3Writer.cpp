/*
 * Fields are appended to one buffer in call order, each as a tag and its value.
 */
#include "engine/sdk/Proto3Writer.h"

namespace engine::sdk {

// Seven bits go out at a time, lowest first, with the top bit marking more: 300 becomes AC 02.
void Proto3Writer::AppendVarint(std::string& out, uint64_t value) {
    while (value >= 0x80) {
        out += static_cast<char>((value & 0x7F) | 0x80);
        value >>= 7;
    }
    out += static_cast<char>(value);
}

Proto3Writer& Proto3Writer::Varint(int field, int64_t value) {
    if (value == 0) return *this;
    AppendVarint(out_, static_cast<uint64_t>(field) << 3);
    AppendVarint(out_, static_cast<uint64_t>(value));
    return *this;
}

Proto3Writer& Proto3Writer::Bytes(int field, const std::string& bytes) {
    if (bytes.empty()) return *this;
    // The low three bits hold wire type 2, length-delimited; field 3 gives 1A.
    AppendVarint(out_, static_cast<uint64_t>(field) << 3 | 2);
    AppendVarint(out_, bytes.size());
    out_ += bytes;
    return *this;
}

std::string Proto3Writer::Delimited(const std::string& message) {
    std::string out;
    AppendVarint(out, message.size());
    return out + message;
}

}  // namespace engine::sdk
