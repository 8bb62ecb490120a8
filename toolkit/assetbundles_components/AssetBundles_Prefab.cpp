/*
 * Keeps at most one placed copy of a bundle's template. Start and the bundle event both lead to
 * Target, which destroys the current copy, looks the bundle up again and instantiates the template
 * under this object. Disabling only unsubscribes: the copy stays, and events raised meanwhile are
 * not made up for on enabling.
 */
#include "toolkit/assetbundles_components/AssetBundles_Prefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "toolkit/assetbundles/AssetBundles_Reference.h"
#include "toolkit/assetbundles/AssetBundles_System.h"

void AssetBundles_Prefab::Fields(engine::FieldVisitor& v) {
    v("assetBundleName", assetBundleName);
    v("prefabName", prefabName);
    v("usePrefabsTransform", usePrefabsTransform);
}

void AssetBundles_Prefab::OnEnable() { AssetBundles_System::action.Add(this, &AssetBundles_Prefab::Target); }
void AssetBundles_Prefab::OnDisable() { AssetBundles_System::action.Remove(this, &AssetBundles_Prefab::Target); }

void AssetBundles_Prefab::DestroyObject() {
    if (currentPrefab) engine::Destroy(currentPrefab.get());
    currentPrefab.reset();
}

void AssetBundles_Prefab::Target(const std::string& _assetBundle) {
    if (_assetBundle != assetBundleName) return;
    // The old copy goes before any lookup, so an unloaded bundle or a missing template leaves no
    // copy behind.
    DestroyObject();
    // The record may go with a later unload; it is read only here, right after the lookup.
    _assetBundleReference = AssetBundles_System::Return_Reference(_assetBundle);
    if (!_assetBundleReference) return;  // after an unload: the copy is gone and none is placed
    engine::GameObject* prefab = _assetBundleReference->Return_GameObject(prefabName);
    _newPrefab = engine::Handle<engine::GameObject>(prefab);
    if (!prefab) return;
    engine::GameObject* copy = engine::Instantiate(*prefab, transform());
    copy->SetName(prefab->name());
    if (!usePrefabsTransform) {
        copy->transform()->SetLocalPosition({0, 0, 0});
        copy->transform()->SetLocalRotation({1, 0, 0, 0});
        copy->transform()->SetLocalScale({1, 1, 1});
    }
    currentPrefab = engine::Handle<engine::GameObject>(copy);
    // Raised last, so handlers find the copy already named and placed, and `currentPrefab` already
    // set to it.
    onInstantiatePrefabAction.Invoke(copy);
}

ENGINE_REGISTER_AS(engine::Component, AssetBundles_Prefab, "AssetBundles_Prefab")
