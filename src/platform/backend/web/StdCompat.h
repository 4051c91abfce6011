#pragma once

// What the web toolchain's older libc++ lacks of C++20, filled in from the compiler's builtins. The web
// build includes it ahead of every file.
#include <bit>

#ifndef __cpp_lib_bit_cast
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
