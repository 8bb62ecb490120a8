#pragma once
// How much memory the program holds now: the heap bytes in use (what a leak makes grow) and the resident
// size, for the race runner's check that races in a row leave nothing behind.
#include <cstddef>

class ProcessMemory {
public:
    // Bytes handed out by the allocator and not yet returned (the sanitizer's count under it).
    static size_t HeapInUse();
    // Resident set size in bytes; 0 where it cannot be read.
    static size_t Resident();
};
