/*
 * Keeps the single feature object alive while the pipeline points to it.
 */
#include "race_view/visuals_world/CustomPostProcessRenderer.h"

CustomPostProcessRenderer& CustomPostProcessRenderer::Install() {
    static CustomPostProcessRenderer feature;
    engine::RenderFeatures::Add(&feature);
    return feature;
}
