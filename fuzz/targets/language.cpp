// Language tables: the first byte picks the form (its low bit clear for XML, set for JSON), the rest is the
// table's text.
#include "fuzz/support/FuzzSupport.h"
#include "toolkit/language/Language_Config.h"
#include "toolkit/language/Language_System.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::StartOnce();
    if (size == 0) return 0;
    static Language_Config config;
    Language_Config::instance = &config;
    config.textFileType = (data[0] & 1) ? TextFileType::JSON : TextFileType::XML;
    Language_System::Set_Language("English", {std::string(fuzz_support::Text(data + 1, size - 1))});
    Language_System::Reset();
    return 0;
}
