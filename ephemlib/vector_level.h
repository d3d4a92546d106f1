// The widest vector unit of this machine, for the kernels that are built
// once per width and pick theirs at load time: 2 for AVX-512
// (x86-64-v4), 1 for AVX2 (x86-64-v3), 0 for neither (the base x86-64,
// SSE2). Told by the levels' features, which GCC and Clang both name.
#pragma once

// Whether this is a build for the thread sanitizer (-fsanitize=thread),
// as GCC and Clang each tell it.
#if defined(__SANITIZE_THREAD__)
#define KELVANE_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define KELVANE_THREAD_SANITIZER 1
#endif
#endif

namespace ephemlib {

// For code the loader runs while it relocates the program (ifunc
// resolvers), before the sanitizers' runtime is set up: no
// instrumentation, which would touch memory the runtime has not mapped yet.
#if defined(KELVANE_THREAD_SANITIZER)
#define KELVANE_RUN_BY_THE_LOADER __attribute__((no_sanitize("thread")))
#else
#define KELVANE_RUN_BY_THE_LOADER __attribute__((no_sanitize("address", "undefined")))
#endif

// Kernels built once per vector width, the loader choosing one. The
// compiler's resolvers for these cannot be kept free of the thread
// sanitizer's instrumentation, so under it they are built once, for the
// base width.
#if defined(KELVANE_THREAD_SANITIZER)
#define KELVANE_VECTOR_CLONES
#else
#define KELVANE_VECTOR_CLONES __attribute__((target_clones("arch=x86-64-v4", "arch=x86-64-v3", "default")))
#endif

KELVANE_RUN_BY_THE_LOADER inline int VectorLevel()
{
#if defined(KELVANE_THREAD_SANITIZER)
    // One vector width under the thread sanitizer: the base one.
    return 0;
#else
    __builtin_cpu_init();
    const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma")
        && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt")
        && __builtin_cpu_supports("sse4.2");
    if (!avx2)
        return 0;
    const bool avx512 = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl")
        && __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512dq")
        && __builtin_cpu_supports("avx512cd");
    return avx512 ? 2 : 1;
#endif
}

} // namespace ephemlib
