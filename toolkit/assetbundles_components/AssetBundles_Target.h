#pragma once
// What the components that name an asset by bundle and asset name share: they apply the asset when they
// start and whenever the bundle event names their bundle exactly, while enabled.

#include <string>

#include "engine/core/Component.h"

class AssetBundles_Reference;

class AssetBundles_Target : public engine::Component {
public:
    void Start() override { Target(bundle()); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

    // Applies the asset when `_assetBundle` is this component's bundle and that bundle is registered.
    void Target(const std::string& _assetBundle);

protected:
    virtual const std::string& bundle() const = 0;
    // Finds the target on the same object when none is set.
    virtual void GetReferences() = 0;
    virtual bool HasTarget() const = 0;
    virtual void Apply(const AssetBundles_Reference& reference) = 0;

private:
    void OnBundle(const std::string& name) { Target(name); }
};
