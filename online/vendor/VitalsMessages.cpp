/*
 * Encodes the telemetry messages; the field numbers are the wire contract and must match the
 * schema the receiver uses.
 */
#include "online/vendor/VitalsMessages.h"

#include "engine/sdk/Proto3Writer.h"

std::string Annotation::Encode() const {
    engine::sdk::Proto3Writer w;
    w.Varint(1, sceneName).Varint(2, scene);
    return w.bytes();
}

std::string FidelityParams::Encode() const {
    engine::sdk::Proto3Writer w;
    w.Varint(1, level);
    return w.bytes();
}
