#pragma once
// Text helpers with the game's (invariant culture) number formats. Strings are UTF-8;
// lengths and substrings the game counts in UTF-16 units go through the Utf16 helpers.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// Shortest text that reads back as the same value: 0.35f → "0.35", 1 → "1", 1e-6f → "1E-06",
// 1e15 → "1E+15" (E form below 1e-5 and from 1e15 up). "NaN", "Infinity", "-Infinity".
std::string ToString(float v);
std::string ToString(double v);
inline std::string ToString(bool v) { return v ? "True" : "False"; }
std::string ToString(int64_t v);
std::string ToString(uint64_t v);
template <std::integral T>
  requires(!std::is_same_v<T, bool> && !std::is_same_v<T, char> && !std::is_same_v<T, int64_t> &&
           !std::is_same_v<T, uint64_t>)
std::string ToString(T v) {
  if constexpr (std::is_signed_v<T>) return ToString(static_cast<int64_t>(v));
  else return ToString(static_cast<uint64_t>(v));
}
// value.ToString("F1") and friends: any standard or custom numeric format Format accepts.
std::string ToString(double v, std::string_view format);
std::string ToString(float v, std::string_view format);
std::string ToString(int64_t v, std::string_view format);
inline std::string ToString(int v, std::string_view format) { return ToString(static_cast<int64_t>(v), format); }

// v with `digits` decimals (clamped to 0..100), rounding the exact binary value with ties
// away from zero: 0.125 → "0.13", 1.005 (really 1.00499…) → "1.00". No "-0.00".
std::string FormatFixed(double v, int digits);

// One argument of Format, converted by MakeFormatArg.
struct FormatArg {
  enum class Kind { Int, UInt, Float, Double, Bool, Char, Text };
  Kind kind = Kind::Int;
  int bits = 32;  // width of an integer argument, for X formats of negative numbers
  int64_t i = 0;
  uint64_t u = 0;
  double d = 0;
  std::string_view text;
  std::string owned;  // text produced by a ToString overload
};

namespace detail {

template <class T>
concept HasToString = requires(const T& v) {
  { ToString(v) } -> std::convertible_to<std::string>;
};

template <class T>
FormatArg MakeFormatArg(const T& v) {
  using U = std::remove_cvref_t<T>;
  FormatArg a;
  if constexpr (std::is_same_v<U, bool>) {
    a.kind = FormatArg::Kind::Bool;
    a.i = v ? 1 : 0;
  } else if constexpr (std::is_same_v<U, char>) {
    a.kind = FormatArg::Kind::Char;
    a.i = static_cast<unsigned char>(v);
  } else if constexpr (std::is_integral_v<U> && std::is_signed_v<U>) {
    a.kind = FormatArg::Kind::Int;
    a.bits = static_cast<int>(sizeof(U) * 8);
    a.i = static_cast<int64_t>(v);
  } else if constexpr (std::is_integral_v<U>) {
    a.kind = FormatArg::Kind::UInt;
    a.bits = static_cast<int>(sizeof(U) * 8);
    a.u = static_cast<uint64_t>(v);
  } else if constexpr (std::is_same_v<U, float>) {
    a.kind = FormatArg::Kind::Float;
    a.d = v;
  } else if constexpr (std::is_floating_point_v<U>) {
    a.kind = FormatArg::Kind::Double;
    a.d = static_cast<double>(v);
  } else if constexpr (std::is_array_v<U> && std::is_same_v<std::remove_cv_t<std::remove_extent_t<U>>, char>) {
    a.kind = FormatArg::Kind::Text;
    a.text = std::string_view(v, std::char_traits<char>::length(v));
  } else if constexpr (std::is_pointer_v<U> && std::is_same_v<std::remove_cv_t<std::remove_pointer_t<U>>, char>) {
    a.kind = FormatArg::Kind::Text;
    a.text = v ? std::string_view(v) : std::string_view();
  } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
    a.kind = FormatArg::Kind::Text;
    a.text = std::string_view(v);
  } else if constexpr (HasToString<U>) {
    // Game types (enums by name, vectors) format through their own ToString.
    a.kind = FormatArg::Kind::Text;
    a.owned = ToString(v);
  } else if constexpr (std::is_enum_v<U>) {
    a.kind = FormatArg::Kind::Int;
    a.bits = static_cast<int>(sizeof(U) * 8);
    a.i = static_cast<int64_t>(static_cast<std::underlying_type_t<U>>(v));
  } else {
    static_assert(sizeof(U) == 0, "Format: no text form for this argument type (give it a ToString)");
  }
  return a;
}

}  // namespace detail

std::string FormatArgs(std::string_view pattern, const FormatArg* args, size_t count);

// Composite format like the game's: "{0}", "{1:F1}", "{0:N0}", "{0:D2}", "{0:###,##0}",
// "{0,5}" (right-aligned) / "{0,-5}", "{{" and "}}" for braces; invariant culture.
// A malformed item or a missing argument is logged and copied through as written.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return FormatArgs(pattern, nullptr, 0);
  } else {
    const FormatArg list[] = {detail::MakeFormatArg(args)...};
    return FormatArgs(pattern, list, sizeof...(Args));
  }
}

// UTF-16 code units in the UTF-8 text (an emoji outside the BMP counts 2, a bad byte 1).
int Utf16Length(std::string_view text);
// The UTF-8 text of UTF-16 units [start, start + length), clamped to the text. A character
// split by either end (half a surrogate pair) is left out.
std::string Utf16Substring(std::string_view text, int start, int length);
std::string Utf16Substring(std::string_view text, int start);

// Case mapping for ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic; other text unchanged.
std::string ToLowerInvariant(std::string_view text);
std::string ToUpperInvariant(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Strips Unicode white space at both ends.
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);
std::vector<std::string> Split(std::string_view text, char separator, bool removeEmpty = false);
std::vector<std::string> Split(std::string_view text, std::string_view separator, bool removeEmpty = false);
inline bool StartsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
inline bool EndsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
// Every occurrence; an empty `from` leaves the text as it is.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

// "True" / "False" in any case, white space around allowed. On failure `out` is untouched.
bool ParseBool(std::string_view text, bool& out);
// Optional sign and surrounding white space; false on overflow or junk, `out` untouched.
bool TryParseInt(std::string_view text, int& out);
// Invariant: '.' decimal point, ',' thousands separators in the integer part, exponent,
// "Infinity"/"NaN"; too large reads as infinity. False on junk, `out` untouched.
bool TryParseFloat(std::string_view text, float& out);

}  // namespace engine
