// Checked storage types: every store into a Byte or Word field and every index
// into a grid, roster or table goes through these, so a bad value raises
// RangeError instead of silently wrapping or reading past the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

// The one error type of a failed run-time check. The Qt layer reports it in an
// error box and returns to the event loop.
struct RangeError : std::runtime_error {
  explicit RangeError(const std::string& what) : std::runtime_error(what) {}
};

// Out of line, so that the check of every store stays small enough to inline.
[[noreturn]] [[gnu::cold]] [[gnu::noinline]] inline void ThrowRange(long long n, std::size_t bits) {
  throw RangeError("Range check error: " + std::to_string(n) + " does not fit in " +
                   std::to_string(bits) + " bits");
}

// An unsigned field of fixed width that refuses out-of-range stores.
template <typename T>
class Checked {
 public:
  constexpr Checked() = default;
  constexpr Checked(long long n) { Store(n); }  // NOLINT: implicit on purpose
  Checked& operator=(long long n) {
    Store(n);
    return *this;
  }
  constexpr operator int() const { return static_cast<int>(v_); }  // NOLINT
  int Value() const { return static_cast<int>(v_); }
  Checked& operator+=(long long n) { return *this = static_cast<long long>(v_) + n; }
  Checked& operator-=(long long n) { return *this = static_cast<long long>(v_) - n; }
  Checked& operator++() { return *this += 1; }
  Checked& operator--() { return *this -= 1; }

 private:
  constexpr void Store(long long n) {
    if (n < 0 || n > static_cast<long long>(std::numeric_limits<T>::max()))
      ThrowRange(n, sizeof(T) * 8);
    v_ = static_cast<T>(n);
  }
  T v_{};
};

using Byte = Checked<std::uint8_t>;
using Word = Checked<std::uint16_t>;

[[noreturn]] inline void ThrowIndex(long long i, std::size_t n) {
  throw RangeError("Range check error: index " + std::to_string(i) + " outside 0.." +
                   std::to_string(static_cast<long long>(n) - 1));
}

// A dynamic array indexed from 0 with a checked subscript; SetLength keeps the
// existing entries and zeroes new ones, like the design's dynamic arrays.
template <typename T>
class Array {
 public:
  Array() = default;
  explicit Array(std::size_t n) : v_(n) {}
  T& operator[](long long i) {
    if (i < 0 || static_cast<std::size_t>(i) >= v_.size()) ThrowIndex(i, v_.size());
    return v_[static_cast<std::size_t>(i)];
  }
  const T& operator[](long long i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= v_.size()) ThrowIndex(i, v_.size());
    return v_[static_cast<std::size_t>(i)];
  }
  void SetLength(std::size_t n) { v_.resize(n); }
  void Clear() { v_.clear(); }
  std::size_t Length() const { return v_.size(); }
  auto begin() { return v_.begin(); }
  auto end() { return v_.end(); }
  auto begin() const { return v_.begin(); }
  auto end() const { return v_.end(); }

 private:
  std::vector<T> v_;
};

// A fixed-size table indexed 0..N-1 with a checked subscript.
template <typename T, std::size_t N>
struct FixedArray {
  T a[N]{};
  T& operator[](long long i) {
    if (i < 0 || static_cast<std::size_t>(i) >= N) ThrowIndex(i, N);
    return a[i];
  }
  const T& operator[](long long i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= N) ThrowIndex(i, N);
    return a[i];
  }
  static constexpr std::size_t Length() { return N; }
  T* begin() { return a; }
  T* end() { return a + N; }
  const T* begin() const { return a; }
  const T* end() const { return a + N; }
};
