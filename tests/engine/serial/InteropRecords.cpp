/*
 * Registers the settings, other and mixed records with the NRBF registry.
 */
#include "tests/engine/serial/InteropRecords.h"

#include "engine/serial/NrbfRegistry.h"

ENGINE_NRBF_RECORD(interop::InteropSettings)
ENGINE_NRBF_RECORD(interop::InteropOther)
ENGINE_NRBF_RECORD(interop::InteropMixed)
