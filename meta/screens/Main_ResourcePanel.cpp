/*
 * Shows one resource amount as text, reading it once when enabled and then following the change
 * event until disabled or destroyed.
 */
#include "meta/screens/Main_ResourcePanel.h"

#include "engine/ui/Text.h"
#include "shell/general/MetaData.h"

void Main_ResourcePanel::Fields(engine::FieldVisitor& v) {
    v("valueText", valueText);
    v("resource", resource);
}

void Main_ResourcePanel::OnEnable() {
    if (!subscribed_) {
        MetaData::onResourceModifyAction.Add(
            engine::Delegate<void(const std::string&, int)>(this, &Main_ResourcePanel::OnResourceModify));
        subscribed_ = true;
    }
    // Catches up with changes made while unsubscribed, through the same handler as the event.
    if (MetaData::instance) OnResourceModify(resource, MetaData::instance->Return_Resource(resource));
}

void Main_ResourcePanel::Unsubscribe() {
    if (!subscribed_) return;
    MetaData::onResourceModifyAction.Remove(
        engine::Delegate<void(const std::string&, int)>(this, &Main_ResourcePanel::OnResourceModify));
    subscribed_ = false;
}

void Main_ResourcePanel::OnDisable() { Unsubscribe(); }
void Main_ResourcePanel::OnDestroy() { Unsubscribe(); }

// The event reports changes of other resources too, hence the name test. The amount is the new
// total, not a difference.
void Main_ResourcePanel::OnResourceModify(const std::string& _resource, int _amount) {
    if (_resource == resource && valueText) valueText->SetText(std::to_string(_amount));
}
