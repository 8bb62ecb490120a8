#pragma once
// A wiring table: one row per connection, in the order the handlers must run, each with the condition that
// names the managers and parts it needs. The same rows connect (true) and take the very same handlers off
// again (false); a row whose manager or part is absent is skipped. A row that fails (a connection class
// that throws) is logged and passed over, and the race goes on without it.
#include <exception>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"

template <class Ctx>
class WiringRow {
public:
    // The row's mark in its table ("12", "f4", "w3"), for the log.
    const char* id;
    bool (*condition)(const Ctx&);
    void (*make)(const Ctx&, bool connect);
};

template <class Ctx>
void Wire(const char* table, const std::vector<WiringRow<Ctx>>& rows, const Ctx& ctx, bool connect) {
    for (const WiringRow<Ctx>& row : rows) {
        if (!row.condition(ctx)) continue;
        try {
            row.make(ctx, connect);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("Race: ") + table + " row " + row.id + " failed (" + e.what() +
                               "); the race goes on without it");
        }
    }
}

// A value provider's row: connecting assigns it; disconnecting empties it when it still holds this handler.
template <class R, class... A>
void Provide(engine::Func<R(A...)>& provider, bool connect, engine::Delegate<R(A...)> handler) {
    if (connect)
        provider.Set(std::move(handler));
    else if (provider == handler)
        provider.Clear();
}
