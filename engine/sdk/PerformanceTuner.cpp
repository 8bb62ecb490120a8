/*
 * The local tuner encodes each accepted call as a protocol-buffer record, appends it to a file and
 * raises onUploadLog with the same bytes. Nothing is recorded before Start: until then the calls
 * that open a group or a loading time return 0, and the stop calls ignore that value. Groups and
 * loading times draw their handles from one counter.
 */
#include "engine/sdk/PerformanceTuner.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/sdk/BackendSlot.h"
#include "engine/sdk/Proto3Writer.h"

namespace engine::sdk {
PerformanceTuner& PerformanceTuner::instance() {
    return BackendSlot<PerformanceTuner, LocalPerformanceTuner>::Get();
}

void PerformanceTuner::SetInstance(std::unique_ptr<PerformanceTuner> backend) {
    BackendSlot<PerformanceTuner, LocalPerformanceTuner>::Set(std::move(backend));
}

// Zero fields are left out, so metadata with state 2 and zeros elsewhere is the two bytes 08 02,
// and all zeros give an empty string, for which Write leaves out field 4.
std::string LocalPerformanceTuner::EncodeMetadata(const LoadingTimeMetadata& m) {
    Proto3Writer w;
    w.Varint(1, m.state).Varint(2, m.source).Varint(3, m.compressionLevel).Varint(4, m.networkConnectivity);
    w.Varint(5, m.networkTransferSpeed).Varint(6, m.networkLatency);
    return w.bytes();
}

void LocalPerformanceTuner::Write(int call, uint64_t handle, const std::string& annotation,
                                  const std::string& metadata, const std::string& fidelity) {
    Proto3Writer w;
    w.Varint(1, call)
        .Varint(2, static_cast<int64_t>(handle))
        .Bytes(3, annotation)
        .Bytes(4, metadata)
        .Bytes(5, fidelity);
    // A message does not mark its own end, so the length in front lets a reader split the appended
    // records. A Start with empty parameters is 02 08 01.
    const std::string record = Proto3Writer::Delimited(w.bytes());
    std::error_code ec;
    std::filesystem::create_directories(Application::persistentDataPath(), ec);
    std::ofstream out(Application::persistentDataPath() + "/" + kFileName, std::ios::app | std::ios::binary);
    out << record;
    if (!out) {
        Log::Warning(std::string("telemetry: '") + kFileName + "' cannot be written");
        // Listeners are not told of a record when the stream has failed.
        return;
    }
    onUploadLog.Invoke(record);
}

void LocalPerformanceTuner::Start(const std::string& fidelityParameters) {
    // A second Start is ignored, along with its parameters.
    if (started_) return;
    started_ = true;
    Write(kStart, 0, {}, {}, fidelityParameters);
}

void LocalPerformanceTuner::SetCurrentAnnotation(const std::string& annotation) {
    if (started_) Write(kAnnotation, 0, annotation, {}, {});
}

uint64_t LocalPerformanceTuner::StartLoadingGroup(const LoadingTimeMetadata& metadata,
                                                  const std::optional<std::string>& annotation) {
    if (!started_) return 0;
    // Counting up first makes the first handle 1 and leaves 0 to mean "not started".
    const uint64_t handle = ++nextHandle_;
    // An absent annotation and an empty one give the same record, without field 3.
    Write(kGroupStart, handle, annotation.value_or(std::string()), EncodeMetadata(metadata), {});
    return handle;
}

void LocalPerformanceTuner::StopLoadingGroup(uint64_t handle) {
    if (started_ && handle != 0) Write(kGroupStop, handle, {}, {}, {});
}

uint64_t LocalPerformanceTuner::StartRecordingLoadingTime(const LoadingTimeMetadata& metadata,
                                                          const std::string& annotation) {
    if (!started_) return 0;
    const uint64_t handle = ++nextHandle_;
    Write(kLoadingStart, handle, annotation, EncodeMetadata(metadata), {});
    return handle;
}

void LocalPerformanceTuner::StopRecordingLoadingTime(uint64_t handle) {
    if (started_ && handle != 0) Write(kLoadingStop, handle, {}, {}, {});
}

}  // namespace engine::sdk
