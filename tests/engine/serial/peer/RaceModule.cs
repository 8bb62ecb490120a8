// A second module for the formatter peer, so that one record can hold classes of two modules.
using System;

namespace Game.Race {

[Serializable]
public enum RaceMode { Sprint = 0, Elimination = 1, Duel = 2 }

[Serializable]
public class RaceLap {
    public int lap = 0;
    public float time = 0f;
    public RaceMode mode = RaceMode.Sprint;
}
}
