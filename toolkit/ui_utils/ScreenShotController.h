#pragma once
// A placeholder component that scenes carry; it does nothing.

#include "engine/core/Component.h"

class ScreenShotController : public engine::Component {};
