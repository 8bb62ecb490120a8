#include "toolkit/assetbundles_components/AssetBundles_Target.h"

#include "toolkit/assetbundles/AssetBundles_System.h"

void AssetBundles_Target::OnEnable() { AssetBundles_System::action.Add(this, &AssetBundles_Target::OnBundle); }
void AssetBundles_Target::OnDisable() { AssetBundles_System::action.Remove(this, &AssetBundles_Target::OnBundle); }

// Target lookup comes first, even for an event naming another bundle. If the bundle is not
// registered, as after its unload, nothing is applied and the target keeps the asset it had.
void AssetBundles_Target::Target(const std::string& _assetBundle) {
    GetReferences();
    // The event's name must match exactly, although the registry itself ignores case.
    if (_assetBundle != bundle()) return;
    AssetBundles_Reference* reference = AssetBundles_System::Return_Reference(_assetBundle);
    if (reference && HasTarget()) Apply(*reference);
}
