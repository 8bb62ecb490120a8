#include "apps/race_runner/ProcessMemory.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count (its public interface; the header is not always installed).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

size_t ProcessMemory::HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's allocator stands in for malloc's, whose statistics then read 0.
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

size_t ProcessMemory::Resident() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}
