/*
 * Registers the base zone component and passes its fields to a visitor under fixed names;
 * Kestrix_Zone_Data calls this Fields from its own, so a field added here reaches both.
 */
#include "toolkit/tracktool/Kestrix_Zone.h"

#include "engine/core/TypeRegistry.h"
#include "toolkit/tracktool/Kestrix_RoadPiece.h"
#include "toolkit/tracktool/Kestrix_Zone_Data.h"

ENGINE_REGISTER(engine::Component, Kestrix_Zone)

void Kestrix_Zone::Fields(engine::FieldVisitor& v) {
    v("exitZone", exitZone);
    v("useKestrixZone", useKestrixZone);
    v("roadPiece", roadPiece);
    v("kestrix_Zone_Datas", kestrix_Zone_Datas);
    v("kestrixWidth", kestrixWidth);
    v("colliderSide", colliderSide);
    v("colliderTransform", colliderTransform);
}
