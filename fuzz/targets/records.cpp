// Saved records (binary object streams) of every record class the game registers.
#include "engine/serial/NrbfReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::NrbfReader::Read({data, size});
    return 0;
}
