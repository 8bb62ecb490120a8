#pragma once
// Gives an animator the controller named by bundle and asset name (read from the bundle's definition).

#include <memory>

#include "engine/anim/Animator.h"
#include "toolkit/assetbundles_components/AssetBundles_Target.h"

class AssetBundles_Animator : public AssetBundles_Target {
public:
    engine::Handle<engine::Animator> animator;
    std::string bundleName;
    std::string assetReference;

    void Fields(engine::FieldVisitor& v) override;
    // The controller as the animator runs it; none while the bundle lacks it.
    engine::AnimatorGraph* controller() const { return graph_.get(); }

protected:
    const std::string& bundle() const override { return bundleName; }
    void GetReferences() override;
    bool HasTarget() const override { return static_cast<bool>(animator); }
    void Apply(const AssetBundles_Reference& reference) override;

private:
    std::unique_ptr<engine::AnimatorGraph> graph_;
};
