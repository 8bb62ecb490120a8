/*
 * Runs one Dear ImGui frame for the enabled text areas and converts its draw lists into a batch
 * for the interface pass. Areas enter and leave a shared list as they are enabled and disabled;
 * the ImGui context and font texture are shared too, made on the first frame that has an area and
 * freed at engine shutdown. ImGui counts y downwards and the interface upwards, so positions are
 * flipped on the way in and out.
 */
#include "engine/ui/DebugTextArea.h"

#include <imgui.h>

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Display.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {
namespace {
struct State {
    std::vector<DebugTextArea*> areas;
    ImGuiContext* context = nullptr;
    std::unique_ptr<Texture2D> fontTexture;
    bool shutdownHooked = false;
};
State& S() {
    static State s;
    return s;
}

// Clears the context pointer as well, so a later EnsureContext builds a new one; `shutdownHooked`
// stays set, which keeps this from being hooked twice.
void Release() {
    State& s = S();
    if (s.context) ImGui::DestroyContext(s.context);
    s.context = nullptr;
    s.fontTexture.reset();
}

// The context and its font atlas as one of the renderer's textures (rows in atlas order, so v = 0 samples
// the atlas's first row as ImGui expects).
void EnsureContext() {
    State& s = S();
    if (s.context) return;
    s.context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no settings file written beside the game
    io.LogFilename = nullptr;
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    s.fontTexture = std::make_unique<Texture2D>(w, h);
    // Four bytes per pixel; widening `w` first keeps the product out of int arithmetic.
    s.fontTexture->SetPixels32(std::vector<uint8_t>(pixels, pixels + size_t(w) * h * 4));
    s.fontTexture->Apply();
    io.Fonts->SetTexID(static_cast<ImTextureID>(s.fontTexture.get()));
    if (!s.shutdownHooked) {
        Engine::shutdownStep().Add(&Release);
        s.shutdownHooked = true;
    }
}

Color ToColor(ImU32 c) {
    return {((c >> IM_COL32_R_SHIFT) & 0xFF) / 255.0f, ((c >> IM_COL32_G_SHIFT) & 0xFF) / 255.0f,
            ((c >> IM_COL32_B_SHIFT) & 0xFF) / 255.0f, ((c >> IM_COL32_A_SHIFT) & 0xFF) / 255.0f};
}
}  // namespace

void DebugTextArea::Fields(FieldVisitor& v) {
    v("title", title);
    v("text", text);
    v("position", position);
    v("size", size);
}

void DebugTextArea::OnEnable() { S().areas.push_back(this); }
void DebugTextArea::OnDisable() { std::erase(S().areas, this); }

std::vector<UiRenderPass::Batch> DebugTextArea::BuildAll() {
    State& s = S();
    std::vector<UiRenderPass::Batch> out;
    // With no areas, no ImGui context is ever created.
    if (s.areas.empty()) return out;
    EnsureContext();
    ImGui::SetCurrentContext(s.context);
    ImGuiIO& io = ImGui::GetIO();
    float screenH = float(Display::height());
    io.DisplaySize = {float(Display::width()), screenH};
    // ImGui requires a time step above zero, so a frame with no elapsed time gets a tiny one.
    io.DeltaTime = std::max(Time::unscaledDeltaTime(), 1e-4f);
    // With a height of 1080, a pointer at y 1000 becomes 80 from the top.
    if (EventSystem* es = EventSystem::current()) io.MousePos = {es->pointerPosition().x, screenH - es->pointerPosition().y};
    ImGui::NewFrame();
    for (size_t i = 0; i < s.areas.size(); ++i) {
        DebugTextArea* a = s.areas[i];
        // Applied on each frame, so the component's fields win over dragging or resizing the
        // window.
        ImGui::SetNextWindowPos({a->position.x, a->position.y}, ImGuiCond_Always);
        ImGui::SetNextWindowSize({a->size.x, a->size.y}, ImGuiCond_Always);
        // The index keeps windows of the same title apart.
        std::string id = a->title + "##" + std::to_string(i);
        ImGui::Begin(id.c_str(), nullptr, ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoCollapse);
        // Unformatted, so a percent sign in the text is printed as it stands.
        ImGui::TextUnformatted(a->text.c_str(), a->text.c_str() + a->text.size());
        // ImGui needs End after each Begin, whatever Begin returned.
        ImGui::End();
    }
    ImGui::Render();
    ImDrawData* data = ImGui::GetDrawData();
    UiRenderPass::Batch batch;
    // One batch serves all windows: text and plain shapes both sample the font atlas, and clipping
    // is done on the triangles rather than by draw state.
    batch.texture = s.fontTexture.get();
    for (int l = 0; data && l < data->CmdListsCount; ++l) {
        const ImDrawList* list = data->CmdLists[l];
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            // A callback command carries no triangles to convert.
            if (cmd.UserCallback) continue;
            // ImGui measures from the top; the interface from the bottom.
            Rect clip{cmd.ClipRect.x, screenH - cmd.ClipRect.w, cmd.ClipRect.z - cmd.ClipRect.x, cmd.ClipRect.w - cmd.ClipRect.y};
            for (unsigned e = 0; e + 2 < cmd.ElemCount; e += 3) {
                UiVertex v[3];
                for (int k = 0; k < 3; ++k) {
                    // Indices are relative to the command's own vertex offset.
                    const ImDrawVert& d = list->VtxBuffer[cmd.VtxOffset + list->IdxBuffer[cmd.IdxOffset + e + k]];
                    v[k] = {{d.pos.x, screenH - d.pos.y}, {d.uv.x, d.uv.y}, ToColor(d.col)};
                }
                // ImGui's clip holds left, top, right, bottom: at height 600, (10, 20, 110, 70)
                // becomes x 10, y 530, width 100, height 50.
                batch.mesh.AddTriangleClipped(v[0], v[1], v[2], clip);
            }
        }
    }
    if (!batch.mesh.indices.empty()) out.push_back(std::move(batch));
    return out;
}

ENGINE_REGISTER_AS(engine::Component, DebugTextArea, "DebugTextArea")

}  // namespace engine::ui
