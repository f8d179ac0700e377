#pragma once

// Loops over pixels built twice, eight pixels at a time where the processor can and four
// elsewhere, the loader picking one. Not under ThreadSanitizer, which instruments the function
// that picks a clone, and the loader calls that before the sanitizer is set up.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
#define VECTORISED __attribute__((target_clones("avx2", "default")))
#else
#define VECTORISED
#endif
