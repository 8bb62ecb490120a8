#pragma once
// A countdown on the game's scaled frame time; finished one step after its time has run out.

class Timer {
public:
    explicit Timer(float duration) : duration(duration) {}
    void Step();
    float ElapsedTime() const { return elapsedTime; }
    bool Finished() const { return finished; }

    float duration;
    float elapsedTime = 0;
    bool finished = false;
};
