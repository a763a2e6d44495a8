// libFuzzer's entry. VELLORY_FUZZ_TARGET names the reader to attack; scripts/fuzz sets everything up.
#include "fuzz/FuzzTargets.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    static const char* const name = std::getenv("VELLORY_FUZZ_TARGET");
    for (const vellory::FuzzTarget& target : vellory::fuzzTargets()) {
        if (name && target.name == name) {
            target.run({reinterpret_cast<const char*>(bytes), size});
            return 0;
        }
    }
    std::abort();
}
