#pragma once
// The game's global connections, made once at boot: which event of one module reaches which handler of
// another, in one table read in order both to connect and to list. A row joins two ends that both exist;
// rows whose other end is not built yet are added in their place when it is.

#include <functional>
#include <string>
#include <vector>

class StaticConnections {
public:
    enum class Binding { Adds, Sets };
    struct Row {
        int number;           // the row's place in the full table of the game's connections
        const char* event;    // owner.field
        Binding binding;      // appended to the event's list, or set as the one provider
        const char* handler;  // owner.function
        std::function<void()> connect;
    };

    static inline bool initialized = false;

    // The rows present, in table order.
    static const std::vector<Row>& Return_Rows();
    // Connects every row once: a second call adds nothing. Shows the loading bar at 0 while it runs.
    static void Initialize();
    // At quit: clears the flag and empties the baked-lighting event; every other connection stays.
    static void Unsubscribe();
    // The rows as lines "number. event binding handler".
    static std::vector<std::string> Return_Listing();
};
