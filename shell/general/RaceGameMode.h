#pragma once
// The kinds of race a demo race can be.

enum class RaceGameMode { Race = 0, Boss = 1, TimeAttack = 2, Replay = 3 };
