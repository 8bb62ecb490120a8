#pragma once
// The performance-tuning telemetry as the game calls it: start with the game's fidelity parameters, the
// upload event, the current annotation, loading groups and loading times, each start giving a 64-bit
// handle. The game encodes its own annotation and fidelity messages; the tuner takes their bytes. The
// local back end writes every call as one length-delimited record to "telemetry.bin" in the persistent
// data folder.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace engine::sdk {

struct LoadingTimeMetadata {
    int32_t state = 0;
    int32_t source = 0;
    int32_t compressionLevel = 0;
    int32_t networkConnectivity = 0;
    int64_t networkTransferSpeed = 0;
    int64_t networkLatency = 0;
};

class PerformanceTuner {
public:
    virtual ~PerformanceTuner() = default;
    virtual void Start(const std::string& fidelityParameters) = 0;
    virtual void SetCurrentAnnotation(const std::string& annotation) = 0;
    // 0 when the tuner has not started.
    virtual uint64_t StartLoadingGroup(const LoadingTimeMetadata& metadata,
                                       const std::optional<std::string>& annotation) = 0;
    virtual void StopLoadingGroup(uint64_t handle) = 0;
    virtual uint64_t StartRecordingLoadingTime(const LoadingTimeMetadata& metadata,
                                               const std::string& annotation) = 0;
    virtual void StopRecordingLoadingTime(uint64_t handle) = 0;

    // Raised with the bytes of each upload.
    Event<const std::string&> onUploadLog;

    static PerformanceTuner& instance();
    static void SetInstance(std::unique_ptr<PerformanceTuner> backend);
};

class LocalPerformanceTuner : public PerformanceTuner {
public:
    static constexpr const char* kFileName = "telemetry.bin";
    // The kinds of record in the file (field 1 of each record).
    enum Call {
        kStart = 1,
        kAnnotation = 2,
        kGroupStart = 3,
        kGroupStop = 4,
        kLoadingStart = 5,
        kLoadingStop = 6
    };

    void Start(const std::string& fidelityParameters) override;
    void SetCurrentAnnotation(const std::string& annotation) override;
    uint64_t StartLoadingGroup(const LoadingTimeMetadata& metadata,
                               const std::optional<std::string>& annotation) override;
    void StopLoadingGroup(uint64_t handle) override;
    uint64_t StartRecordingLoadingTime(const LoadingTimeMetadata& metadata,
                                       const std::string& annotation) override;
    void StopRecordingLoadingTime(uint64_t handle) override;
    bool started() const { return started_; }

    // The metadata as its own message: fields 1 to 6 in the order of the record.
    static std::string EncodeMetadata(const LoadingTimeMetadata& m);

private:
    // Record: 1 call, 2 handle, 3 annotation, 4 metadata, 5 fidelity parameters.
    void Write(int call, uint64_t handle, const std::string& annotation, const std::string& metadata,
               const std::string& fidelity);
    bool started_ = false;
    uint64_t nextHandle_ = 0;
};

}  // namespace engine::sdk
