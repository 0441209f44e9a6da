// A fuzz target that leaks on every input, on purpose. scripts/fuzz runs it briefly before the real targets: unless
// LeakSanitizer reports it, leak detection is off and the fuzzing says nothing about leaks.
#include <cstdint>
#include <cstdlib>

namespace {
void* volatile g_kept = nullptr;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t)
{
    g_kept = std::malloc(64);
    g_kept = nullptr;  // the only pointer to it is gone
    return 0;
}
