// Leaks one allocation on purpose. The sanitizer runs start it to show that LeakSanitizer is on and reports leaks
// where they run: a silent run of the real tests proves nothing about leaks unless this one is caught.
#include <cstdlib>

namespace {
void* volatile g_kept = nullptr;
}

int main()
{
    g_kept = std::malloc(64);
    g_kept = nullptr;  // the only pointer to it is gone
    return 0;
}
