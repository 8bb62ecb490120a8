#pragma once
// How the player steers by default: with the on-screen buttons or by tilting the phone.

enum class GameplayInputMode { Buttons = 0, Accelerometer = 1 };
