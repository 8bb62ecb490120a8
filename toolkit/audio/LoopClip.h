#pragma once
// One looping effect shared by several holders: it sounds while at least one holder wants it.

#include <string>

class LoopClip {
public:
    std::string pack;
    std::string piece;
    int indexes = 0;

    LoopClip() = default;
    LoopClip(std::string _pack, std::string _piece) : pack(std::move(_pack)), piece(std::move(_piece)) {}

    void AddIndex();
    void RemoveIndex();
    // Stops the effect when no holder is left; otherwise plays it (again).
    void Update();
};
