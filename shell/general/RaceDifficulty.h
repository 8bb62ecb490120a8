#pragma once
// The difficulty a demo race can force on its opponents.

enum class RaceDifficulty { Easy = 0, Medium = 1, Hard = 2, Impossible = 3 };
