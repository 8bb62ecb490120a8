#pragma once
// Places a copy of a template object named by bundle and name as a child, replacing it whenever that
// bundle loads again and removing it when the bundle goes.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class AssetBundles_Reference;

class AssetBundles_Prefab : public engine::Component {
public:
    std::string assetBundleName, prefabName;
    bool usePrefabsTransform = false;
    engine::Handle<engine::GameObject> currentPrefab;
    engine::Event<engine::GameObject*> onInstantiatePrefabAction;
    AssetBundles_Reference* _assetBundleReference = nullptr;
    engine::Handle<engine::GameObject> _newPrefab;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override { Target(assetBundleName); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

    void Target(const std::string& _assetBundle);
    void DestroyObject();
};
