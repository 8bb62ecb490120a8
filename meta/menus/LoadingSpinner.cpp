/*
 * Steps the listed spinners from its own `Update`, in list order, and passes over handles without
 * a spinner.
 */
#include "meta/menus/LoadingSpinner.h"

#include "engine/core/TypeRegistry.h"
#include "toolkit/ui_utils/Spinner.h"

void LoadingSpinner::Update() {
    for (auto& s : spinner)
        if (Spinner* one = s.get()) one->Step_Rotate();
}

void LoadingSpinner::Fields(engine::FieldVisitor& v) { v("spinner", spinner); }

ENGINE_REGISTER(engine::Component, LoadingSpinner)
