// Calling-convention and visibility macros shared by the host boundary and the platform layer.
#pragma once

#if defined(_WIN32) && !defined(_WIN64)
#define HOSTAPI __stdcall  // standard call on 32-bit Windows
#else
#define HOSTAPI
#endif

#if defined(_WIN32)
#define PLAT_EXPORT __declspec(dllexport)
#else
#define PLAT_EXPORT __attribute__((visibility("default")))
#endif

// Symbols of libtqzplat itself; the library is built with default visibility for its public API.
#if defined(_WIN32)
#if defined(TQZPLAT_BUILDING)
#define PLAT_API __declspec(dllexport)
#else
#define PLAT_API __declspec(dllimport)
#endif
#else
#define PLAT_API __attribute__((visibility("default")))
#endif
