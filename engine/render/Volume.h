#pragma once
// A post-processing volume in a scene. The highest-priority enabled global volume gives its profile to the
// cameras that run the post-processing pass.

#include "engine/core/Component.h"
#include "engine/render/VolumeProfile.h"

namespace engine {

class Volume : public Component {
public:
    bool isGlobal = true;
    float weight = 1;
    float priority = 0;
    VolumeProfile* profile() const { return profile_.get(); }
    void SetProfile(VolumeProfile* p) { profile_ = Handle<VolumeProfile>(p); }

    // The profile in effect now, or none.
    static VolumeProfile* ActiveProfile();

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<VolumeProfile> profile_;
};

}  // namespace engine
