#pragma once
// How a force handed to a rigid body is read: a force over the next physics step, an acceleration (mass
// ignored), an impulse, or a direct change of velocity (mass ignored).

namespace engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

}  // namespace engine
