#pragma once

// Stops a fuzz run with a message when what was read breaks a rule it must keep.

#include <cstdio>
#include <cstdlib>

#define NUMBORA_FUZZ_CHECK(condition)                                                              \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__);    \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
