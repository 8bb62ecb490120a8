#pragma once
// Checks one navigation tile's data, as Detour lays it out, before Detour reads it: Detour trusts the
// counts in a tile's header and the indices in its polygons, so a damaged tile would make it read past
// its data.

#include <cstddef>
#include <string>

namespace engine {

// True when the tile's header, its sections' sizes and every index inside it agree with the data's size
// and with a mesh of at most maxPolys polygons a tile; otherwise false with why set.
bool IsSoundNavTile(const unsigned char* data, size_t size, int maxPolys, std::string& why);

}  // namespace engine
