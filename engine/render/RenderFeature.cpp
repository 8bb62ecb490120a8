/*
 * Keeps the process-wide feature list, pass queue and setup buffer that RenderFeatures::Around
 * uses for each camera, plus a pool of command buffers. Each is a function-local static, built on
 * first use and shared by all callers.
 */
#include "engine/render/RenderFeature.h"

#include <algorithm>
#include <memory>

#include "engine/render/CommandBuffer.h"

namespace engine {

namespace {
std::vector<RenderFeature*>& Features() {
    static std::vector<RenderFeature*> features;
    return features;
}
// `all` owns each buffer for the life of the process; `free` only borrows those not handed out.
struct Pool {
    std::vector<std::unique_ptr<CommandBuffer>> all;
    std::vector<CommandBuffer*> free;
};
Pool& Buffers() {
    static Pool pool;
    return pool;
}
}  // namespace

void RenderContext::ExecuteCommandBuffer(const CommandBuffer&) {
    ++executed_;
}

void RenderFeatures::Add(RenderFeature* feature) {
    // A null or already added feature is ignored, so Create runs once per addition.
    if (!feature || std::find(Features().begin(), Features().end(), feature) != Features().end()) return;
    Features().push_back(feature);
    feature->Create();
}

void RenderFeatures::Remove(RenderFeature* feature) {
    std::erase(Features(), feature);
}

const std::vector<RenderFeature*>& RenderFeatures::all() {
    return Features();
}

std::vector<RenderPass*>& RenderFeatures::Queue() {
    static std::vector<RenderPass*> queue;
    return queue;
}

CommandBuffer& RenderFeatures::SetupBuffer() {
    static CommandBuffer setup{"Camera Setup", {}};
    // Emptied on each call, so one pass's setup commands do not reach the next pass.
    setup.Clear();
    return setup;
}

CommandBuffer* CommandBufferPool::Get(const std::string& name) {
    Pool& p = Buffers();
    if (p.free.empty()) {
        p.all.push_back(std::make_unique<CommandBuffer>());
        p.free.push_back(p.all.back().get());
    }
    CommandBuffer* b = p.free.back();
    p.free.pop_back();
    b->name = name;
    return b;
}

void CommandBufferPool::Release(CommandBuffer* buffer) {
    if (buffer) Buffers().free.push_back(buffer);
}

int CommandBufferPool::created() {
    return static_cast<int>(Buffers().all.size());
}

}  // namespace engine
