/*
 * Formats numbers and text and parses them back, with fixed punctuation and no locale. A number
 * first becomes a Decimal, a digit string with a decimal point position; rounding and scaling act
 * on those digits, and one of the layout helpers then writes them out for a standard or a custom
 * format. FormatArgs walks a pattern, splits each braced item into index, alignment and specifier,
 * and sends the argument through ArgText to NumberText. The text helpers step through UTF-8 with
 * DecodeUtf8, which reports a malformed byte as a unit of length one, so a scan goes on past bad
 * input. The functions share no mutable state.
 */
#include "engine/text/Text.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Caps the precision of standard formats and FormatFixed, and so the amount of zero padding a
// pattern can ask for.
constexpr int kMaxPrecision = 100;
constexpr int kMaxAlignment = 1000;

// ---------------------------------------------------------------------------------------------
// Decimal digits of a number: value = 0.digits × 10^point, no leading or trailing zeros,
// empty digits for zero.

struct Decimal {
  // May stay set when the digits are empty, as for -0.0 or after rounding to zero; Sign() then
  // suppresses the minus.
  bool negative = false;
  std::string digits;
  // 12.5 is held as digits "125" with point 2, and 0.05 as digits "5" with point -1.
  int point = 0;
  bool zero() const { return digits.empty(); }
};

// Restores the invariant of Decimal. Dropping a leading zero moves the point, dropping a trailing
// one does not: "00125" with point 3 becomes "125" with point 1, still 1.25.
void StripZeros(Decimal& d) {
  size_t lead = 0;
  while (lead < d.digits.size() && d.digits[lead] == '0') ++lead;
  d.digits.erase(0, lead);
  d.point -= static_cast<int>(lead);
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.point = 0;
}

// Expects plain digits with at most one dot and no sign. For "0.05" the joined digits are "005"
// with point 1, which StripZeros turns into "5" with point -1.
Decimal FromFixedText(std::string_view s, bool negative) {
  Decimal d;
  d.negative = negative;
  size_t dot = s.find('.');
  std::string_view intPart = s.substr(0, dot);
  d.digits.assign(intPart);
  if (dot != std::string_view::npos) d.digits.append(s.substr(dot + 1));
  d.point = static_cast<int>(intPart.size());
  StripZeros(d);
  return d;
}

// Every digit of the binary value (a double has a finite decimal expansion).
Decimal ExactDecimal(double v) {
  // Callers must rule out NaN and infinity first. signbit also sees the sign of -0.0, which a
  // comparison with zero would miss.
  bool negative = std::signbit(v);
  v = std::fabs(v);
  if (v == 0) return Decimal{negative, {}, 0};
  int e = 0;
  double f = std::frexp(v, &e);
  // frexp gives a fraction in [0.5, 1), so scaling by 2^53 yields the whole significand as an
  // integer without loss.
  uint64_t mantissa = static_cast<uint64_t>(std::ldexp(f, 53));
  // The value is mantissa × 2^(e-53), and each remaining bit below the point costs exactly one
  // decimal place. For 0.75, e is 0 and the mantissa is 3 × 2^51, so 53 - 0 - 51 = 2 places print
  // it in full.
  int fractionBits = 53 - e - std::countr_zero(mantissa);
  if (fractionBits < 0) fractionBits = 0;
  // Large enough for both extremes: the smallest subnormal needs 1074 places after "0.", and the
  // largest double has 309 integer digits.
  char buf[1200];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, fractionBits);
  return FromFixedText(std::string_view(buf, r.ptr - buf), negative);
}

// Takes the magnitude apart from the sign so that the most negative 64-bit integer fits too. Zero
// ends up with empty digits, as Decimal requires.
Decimal IntegerDecimal(uint64_t magnitude, bool negative) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, magnitude);
  Decimal d;
  d.negative = negative;
  d.digits.assign(buf, r.ptr);
  d.point = static_cast<int>(d.digits.size());
  StripZeros(d);
  return d;
}

// Shortest digits that read back as the same float / double.
template <class F>
Decimal ShortestDecimal(F v) {
  // F decides the result: the float 0.1 gives the single digit 1, while the same value widened to
  // double would need many more digits.
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  std::string_view s(buf, r.ptr - buf);
  Decimal d;
  if (!s.empty() && s[0] == '-') {
    d.negative = true;
    s.remove_prefix(1);
  }
  size_t e = s.find('e');
  std::string_view mantissa = s.substr(0, e);
  std::string_view exponent = s.substr(e + 1);
  // std::from_chars does not accept a leading plus sign, which to_chars writes for exponents of
  // zero and above.
  if (!exponent.empty() && exponent[0] == '+') exponent.remove_prefix(1);
  int exp10 = 0;
  std::from_chars(exponent.data(), exponent.data() + exponent.size(), exp10);
  for (char c : mantissa)
    if (c != '.') d.digits.push_back(c);
  // Scientific text has one digit before the point and Decimal has none, hence the extra one:
  // "1.25e+02" becomes "125" with point 3.
  d.point = exp10 + 1;
  StripZeros(d);
  return d;
}

// Keeps `keep` significant digits, rounding half away from zero on the exact digits.
void RoundAt(Decimal& d, int keep) {
  if (keep >= static_cast<int>(d.digits.size())) return;
  // The first dropped position lies above the leading digit and is an implied zero, so the value
  // rounds to zero.
  if (keep < 0) {
    d.digits.clear();
    d.point = 0;
    return;
  }
  // Since digits from ExactDecimal are the true binary value, 2.675 to two places gives 2.67: the
  // stored double is slightly below the tie. With keep 0 the leading digit itself decides, so
  // 0.005 can still round up to 0.01.
  bool up = d.digits[keep] >= '5';
  d.digits.resize(keep);
  if (up) {
    // Carries through trailing nines. 9.99 kept to two digits becomes "00", gains a leading 1 and
    // a higher point, and is stripped to "1" with point 2, which is 10.
    int i = keep - 1;
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i < 0) {
      d.digits.insert(d.digits.begin(), '1');
      d.point += 1;
    } else {
      ++d.digits[i];
    }
  }
  StripZeros(d);
}

// Returns an empty string below 1, and callers choose whether to show a "0". Zeros stripped
// earlier are put back: "12" with point 4 gives "1200".
std::string IntegerDigits(const Decimal& d) {
  if (d.point <= 0) return {};
  std::string s = d.digits.substr(0, std::min<size_t>(d.point, d.digits.size()));
  s.append(d.point - s.size(), '0');
  return s;
}

std::string FractionDigits(const Decimal& d, int count) {
  std::string s;
  s.reserve(count);
  for (int k = 0; k < count; ++k) {
    // A negative index stands for a zero between the point and the first digit: "5" with point -1
    // and count 3 gives "050". Indexes past the end pad with zeros.
    int idx = d.point + k;
    s.push_back(idx >= 0 && idx < static_cast<int>(d.digits.size()) ? d.digits[idx] : '0');
  }
  return s;
}

std::string Grouped(const std::string& digits) {
  std::string out;
  int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    out.push_back(digits[i]);
    // Groups are counted from the units digit, so 1234567 gets its commas after 1 and after 4.
    int left = n - 1 - i;
    if (left > 0 && left % 3 == 0) out.push_back(',');
  }
  return out;
}

std::string Sign(const Decimal& d) { return d.negative && !d.zero() ? "-" : ""; }

// "F" and "N": fixed decimals, optionally with thousands separators. No sign on a zero result.
std::string FixedText(Decimal d, int decimals, bool group) {
  // The significant digits to keep are those before the point plus the decimals: 12.345 with two
  // decimals keeps four. Rounding comes before Sign(), so -0.001 prints as "0.00".
  RoundAt(d, d.point + decimals);
  std::string intPart = IntegerDigits(d);
  if (intPart.empty()) intPart = "0";
  std::string out = Sign(d) + (group ? Grouped(intPart) : intPart);
  if (decimals > 0) out += "." + FractionDigits(d, decimals);
  return out;
}

std::string ExponentText(int exponent, int minDigits, bool alwaysSign) {
  std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
  if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, minDigits - digits.size(), '0');
  return (exponent < 0 ? "-" : (alwaysSign ? "+" : "")) + digits;
}

// "E": one digit, `decimals` more, and a signed exponent of at least three digits.
std::string ScientificText(Decimal d, int decimals, char e) {
  RoundAt(d, decimals + 1);
  // Read after rounding, because a carry can raise it: 9.99 with one decimal becomes "1.0E+001".
  int exponent = d.zero() ? 0 : d.point - 1;
  std::string out = Sign(d);
  out.push_back(d.zero() ? '0' : d.digits[0]);
  if (decimals > 0) {
    out.push_back('.');
    for (int k = 1; k <= decimals; ++k) out.push_back(k < static_cast<int>(d.digits.size()) ? d.digits[k] : '0');
  }
  out.push_back(e);
  return out + ExponentText(exponent, 3, true);
}

// Shortest / "G" layout: the digits as they are, E form when the exponent is below -5 or at
// least `sciFrom`.
std::string GeneralText(const Decimal& d, int sciFrom, char e) {
  // Returned before the sign and g[0] are used: a zero has no digits to index, and negative zero
  // prints without a minus.
  if (d.zero()) return "0";
  std::string out = Sign(d);
  int exp10 = d.point - 1;
  const std::string& g = d.digits;
  // With a limit of 15, 1e14 is written out in full and 1e15 becomes "1E+15". On the small side
  // 0.00001 stays fixed and 0.000001 becomes "1E-06".
  if (exp10 < -5 || exp10 >= sciFrom) {
    out.push_back(g[0]);
    if (g.size() > 1) out += "." + g.substr(1);
    out.push_back(e);
    return out + ExponentText(exp10, 2, true);
  }
  if (d.point <= 0) return out + "0." + std::string(-d.point, '0') + g;
  if (d.point >= static_cast<int>(g.size())) return out + g + std::string(d.point - g.size(), '0');
  return out + g.substr(0, d.point) + "." + g.substr(d.point);
}

// ---------------------------------------------------------------------------------------------
// Custom numeric formats: 0 # . , % ‰ E+0 'quoted' "quoted" \x and ; sections.

constexpr std::string_view kPerMille = "\xE2\x80\xB0";

// What Analyze learns about one section. Rendering needs it in advance, because where a digit goes
// depends on how many placeholders follow it.
struct CustomLayout {
  int intPlaces = 0;
  // Integer placeholders from this one on are the minimum digit count: "#00" has intPlaces 3 and
  // firstIntZero 1, so at least two digits are shown.
  int firstIntZero = -1;  // index among the integer placeholders of the first '0'
  int fracPlaces = 0;
  int lastFracZero = 0;  // 1-based index of the last '0' after the point
  bool grouping = false;
  // Each counted comma divides the value by 1000; each percent sign multiplies it by 100 and each
  // per mille sign by 1000.
  int scaleThousands = 0;
  int percent = 0;
  int perMille = 0;
  bool scientific = false;
  bool exponentPlus = false;
  int exponentDigits = 0;
};

// Walks a section, calling `token` for each piece: kind is '0' (placeholder, c is '0' or '#'),
// '.', ',', '%', 'm' (per mille), 'E' (exponent: c is the letter, sign and digits given) or
// 'L' (literal text).
template <class Fn>
void Tokenize(std::string_view f, Fn&& token) {
  // Analyze and RenderCustom both read sections through this function, so they agree on what is a
  // placeholder and what is literal. Unrecognized text is passed on byte by byte, which leaves
  // multi-byte characters intact.
  for (size_t i = 0; i < f.size(); ++i) {
    char c = f[i];
    if (c == '0' || c == '#') {
      token('0', c, std::string_view(), 0, '\0');
    } else if (c == '.' || c == ',' || c == '%') {
      token(c, c, std::string_view(), 0, '\0');
    } else if (f.substr(i, 3) == kPerMille) {
      token('m', c, kPerMille, 0, '\0');
      // The loop's own increment adds the third byte.
      i += 2;
    } else if (c == '\'' || c == '"') {
      size_t end = f.find(c, i + 1);
      // An unterminated quote runs to the end of the section.
      if (end == std::string_view::npos) end = f.size();
      token('L', c, f.substr(i + 1, end - i - 1), 0, '\0');
      i = end;
    } else if (c == '\\') {
      // A backslash as the last character has nothing to escape and produces no output.
      if (i + 1 < f.size()) token('L', c, f.substr(++i, 1), 0, '\0');
    } else if ((c == 'E' || c == 'e') && i + 1 < f.size()) {
      size_t j = i + 1;
      char sign = '\0';
      if (f[j] == '+' || f[j] == '-') sign = f[j++];
      size_t zeros = 0;
      while (j + zeros < f.size() && f[j + zeros] == '0') ++zeros;
      // An E counts as an exponent only if at least one 0 follows it, after an optional sign;
      // otherwise only the letter is emitted, and whatever follows is scanned as usual.
      if (zeros > 0) {
        token('E', c, std::string_view(), static_cast<int>(zeros), sign);
        i = j + zeros - 1;
      } else {
        token('L', c, f.substr(i, 1), 0, '\0');
      }
    } else {
      token('L', c, f.substr(i, 1), 0, '\0');
    }
  }
}

CustomLayout Analyze(std::string_view section) {
  CustomLayout l;
  bool afterPoint = false;
  bool seenExponent = false;
  int pendingCommas = 0;
  Tokenize(section, [&](char kind, char c, std::string_view, int digits, char sign) {
    switch (kind) {
      case '0':
        if (seenExponent) break;
        if (!afterPoint) {
          // A comma means grouping only if an integer placeholder comes both before and after it,
          // as in "#,##0". Commas still pending at the point or at the end of the section scale
          // instead, so "0,," shows 5000000 as 5.
          if (pendingCommas > 0 && l.intPlaces > 0) l.grouping = true;
          pendingCommas = 0;
          if (c == '0' && l.firstIntZero < 0) l.firstIntZero = l.intPlaces;
          ++l.intPlaces;
        } else {
          ++l.fracPlaces;
          if (c == '0') l.lastFracZero = l.fracPlaces;
        }
        break;
      case ',':
        if (!afterPoint && l.intPlaces > 0) ++pendingCommas;
        break;
      case '.':
        if (!afterPoint) {
          afterPoint = true;
          l.scaleThousands += pendingCommas;
          pendingCommas = 0;
        }
        break;
      case '%': ++l.percent; break;
      case 'm': ++l.perMille; break;
      case 'E':
        if (!seenExponent) {
          seenExponent = true;
          l.scientific = true;
          l.exponentDigits = digits;
          l.exponentPlus = sign == '+';
        }
        break;
      default: break;
    }
  });
  // Without a point the trailing commas have not been added yet; with one, the '.' case has done
  // it.
  if (!afterPoint) l.scaleThousands += pendingCommas;
  return l;
}

// Semicolons that are quoted or escaped do not split. The result has at least one element, even
// for an empty format, and CustomText relies on that when it reads sections[0].
std::vector<std::string_view> SplitSections(std::string_view f) {
  std::vector<std::string_view> sections;
  size_t start = 0;
  for (size_t i = 0; i < f.size(); ++i) {
    char c = f[i];
    if (c == '\\') {
      ++i;
    } else if (c == '\'' || c == '"') {
      size_t end = f.find(c, i + 1);
      i = end == std::string_view::npos ? f.size() : end;
    } else if (c == ';') {
      sections.push_back(f.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(f.substr(start));
  return sections;
}

struct CustomNumber {
  Decimal value;  // rounded magnitude
  int exponent = 0;
};

CustomNumber Prepare(Decimal d, const CustomLayout& l) {
  d.negative = false;
  // Scaling moves the point and leaves the digits exact. Zero must keep point 0, or IntegerDigits
  // would invent zeros and "0%" would print "00%".
  if (!d.zero()) d.point += 2 * l.percent + 3 * l.perMille - 3 * l.scaleThousands;
  CustomNumber n;
  if (l.scientific) {
    if (!d.zero()) {
      RoundAt(d, l.intPlaces + l.fracPlaces);
      if (!d.zero()) {
        // The exponent is chosen so that the integer placeholders are filled, and it is taken
        // after rounding to include a carry. For 1234 with "0.0E+0" the digits become "12" with
        // point 4, so the exponent is 3 and the output "1.2E+3".
        n.exponent = d.point - l.intPlaces;
        d.point = l.intPlaces;
      }
    }
  } else {
    RoundAt(d, d.point + l.fracPlaces);
  }
  n.value = d;
  return n;
}

std::string RenderCustom(std::string_view section, const CustomLayout& l, const CustomNumber& n, bool minus) {
  // Empty for values below 1 unless a '0' placeholder forces digits, so "#.##" shows 0.5 as ".5".
  std::string intDigits = IntegerDigits(n.value);
  int minInt = l.firstIntZero >= 0 ? l.intPlaces - l.firstIntZero : 0;
  if (static_cast<int>(intDigits.size()) < minInt) intDigits.insert(0, minInt - intDigits.size(), '0');
  // Zeros are then trimmed from the end, but not past the last '0' placeholder: "0.0##" turns 1.5
  // into "500" and then "5".
  std::string frac = FractionDigits(n.value, l.fracPlaces);
  while (static_cast<int>(frac.size()) > l.lastFracZero && frac.back() == '0') frac.pop_back();

  std::string out = minus && !n.value.zero() ? "-" : "";
  int count = static_cast<int>(intDigits.size());
  auto emitDigit = [&](int index) {
    out.push_back(intDigits[index]);
    // Commas follow the distance from the units digit, not the place of the comma in the format.
    int pos = count - 1 - index;  // 0 = units
    if (l.grouping && pos > 0 && pos % 3 == 0) out.push_back(',');
  };
  int intIndex = 0, fracIndex = 0;
  bool afterPoint = false, seenExponent = false;
  Tokenize(section, [&](char kind, char c, std::string_view text, int digits, char sign) {
    switch (kind) {
      case '0':
        if (seenExponent) break;
        if (!afterPoint) {
          // Placeholders align to the right with the digits. With "(000) 000-0000", 5551234567
          // becomes "(555) 123-4567", the literals falling between the digits.
          int pos = l.intPlaces - 1 - intIndex;
          if (intIndex == 0) {
            // The first placeholder also writes the digits that have no placeholder: for 12345
            // with "##" it writes 1234 and the second writes 5.
            for (int k = 0; k < count - pos; ++k) emitDigit(k);  // digits beyond the placeholders
          } else if (pos < count) {
            emitDigit(count - 1 - pos);
          }
          ++intIndex;
        } else {
          ++fracIndex;
          if (fracIndex <= static_cast<int>(frac.size())) out.push_back(frac[fracIndex - 1]);
        }
        break;
      case '.':
        if (!afterPoint) {
          afterPoint = true;
          // A format such as ".00" has no integer placeholder to write these digits, so they go
          // out here and 12.5 gives "12.50".
          if (l.intPlaces == 0)
            for (int k = 0; k < count; ++k) emitDigit(k);
          // The point disappears with its digits: "0.##" shows 3 as "3".
          if (!frac.empty()) out.push_back('.');
        }
        break;
      case ',': break;
      case '%': out.push_back('%'); break;
      case 'm': out += text; break;
      case 'E':
        if (!seenExponent) {
          seenExponent = true;
          out.push_back(c);
          out += ExponentText(n.exponent, digits, sign == '+');
        }
        break;
      default: out += text; break;
    }
  });
  return out;
}

std::string CustomText(const Decimal& d, std::string_view format) {
  std::vector<std::string_view> sections = SplitSections(format);
  std::string_view section = sections[0];
  bool minus = d.negative;
  // An empty second section, as in "0;;zero", falls back to the first one, and the minus is then
  // kept.
  if (d.negative && sections.size() >= 2 && !sections[1].empty()) {
    section = sections[1];
    minus = false;  // the negative section writes its own sign, if any
  }
  CustomLayout layout = Analyze(section);
  CustomNumber n = Prepare(d, layout);
  // Tested after rounding, so -0.001 with "0.00;(0.00);none" selects the third section although
  // the value was not zero.
  if (n.value.zero() && sections.size() >= 3 && !sections[2].empty()) {
    section = sections[2];
    layout = Analyze(section);
    n = Prepare(Decimal{}, layout);
  }
  return RenderCustom(section, layout, n, minus);
}

// ---------------------------------------------------------------------------------------------
// One number with a format string.

bool IsInteger(const FormatArg& a) { return a.kind == FormatArg::Kind::Int || a.kind == FormatArg::Kind::UInt; }

Decimal ExactOf(const FormatArg& a) {
  switch (a.kind) {
    case FormatArg::Kind::Int:
      // Negating in unsigned arithmetic keeps the most negative int64_t defined, where negating
      // the signed value would overflow.
      return IntegerDecimal(a.i < 0 ? 0 - static_cast<uint64_t>(a.i) : static_cast<uint64_t>(a.i), a.i < 0);
    case FormatArg::Kind::UInt: return IntegerDecimal(a.u, false);
    default: return ExactDecimal(a.d);
  }
}

std::string DefaultNumberText(const FormatArg& a) {
  switch (a.kind) {
    case FormatArg::Kind::Int: return ToString(a.i);
    case FormatArg::Kind::UInt: return ToString(a.u);
    // Narrowed back to float so that the shortest digits are those of a float: 0.1f prints "0.1"
    // and not "0.10000000149011612".
    case FormatArg::Kind::Float: return ToString(static_cast<float>(a.d));
    default: return ToString(a.d);
  }
}

// A letter and optional digits is a standard format; the precision is −1 when absent.
bool ParseStandard(std::string_view specifier, char& letter, int& precision) {
  // False means the caller treats the specifier as a custom format: "F2" is standard, while "F2x"
  // and "0.0" are custom.
  if (specifier.empty() || !((specifier[0] >= 'A' && specifier[0] <= 'Z') || (specifier[0] >= 'a' && specifier[0] <= 'z'))) return false;
  precision = -1;
  if (specifier.size() > 1) {
    int p = 0;
    for (char c : specifier.substr(1)) {
      if (c < '0' || c > '9') return false;
      // Limiting the value at each step keeps a long run of digits from overflowing int.
      p = std::min(p * 10 + (c - '0'), 1000000);
    }
    precision = std::min(p, kMaxPrecision);
  }
  letter = specifier[0];
  return true;
}

std::string HexText(const FormatArg& a, int precision, bool upper) {
  uint64_t bits = a.kind == FormatArg::Kind::UInt ? a.u : static_cast<uint64_t>(a.i);
  // Negative values were sign-extended to 64 bits, so the argument's own width is cut out: a
  // 32-bit -1 gives eight F digits instead of sixteen. The test for 64 avoids an undefined
  // full-width shift.
  if (a.bits < 64) bits &= (uint64_t{1} << a.bits) - 1;
  char buf[20];
  auto r = std::to_chars(buf, buf + sizeof buf, bits, 16);
  std::string s(buf, r.ptr);
  if (upper)
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (static_cast<int>(s.size()) < precision) s.insert(0, precision - s.size(), '0');
  return s;
}

std::string NumberText(const FormatArg& a, std::string_view specifier) {
  bool real = !IsInteger(a);
  // Comes before everything else because ExactDecimal needs a finite value; a specifier has no
  // effect on these texts.
  if (real && !std::isfinite(a.d)) return std::isnan(a.d) ? "NaN" : (a.d < 0 ? "-Infinity" : "Infinity");
  if (specifier.empty()) return DefaultNumberText(a);
  char letter;
  int precision;
  if (!ParseStandard(specifier, letter, precision)) return CustomText(ExactOf(a), specifier);
  switch (letter) {
    case 'D':
    case 'd': {
      if (real) return DefaultNumberText(a);
      Decimal d = ExactOf(a);
      std::string digits = IntegerDigits(d);
      if (digits.empty()) digits = "0";
      // Padding is added before the sign and does not count it: -5 with "D3" is "-005".
      if (static_cast<int>(digits.size()) < precision) digits.insert(0, precision - digits.size(), '0');
      return Sign(d) + digits;
    }
    case 'X':
    case 'x':
      if (real) return DefaultNumberText(a);
      return HexText(a, precision, letter == 'X');
    case 'F':
    case 'f': return FixedText(ExactOf(a), precision < 0 ? 2 : precision, false);
    case 'N':
    case 'n': return FixedText(ExactOf(a), precision < 0 ? 2 : precision, true);
    case 'P':
    case 'p': {
      Decimal d = ExactOf(a);
      // Multiplies by 100 without touching the digits: 0.1234 becomes "12.34 %". Zero is skipped
      // because a shifted point would print it as "00.00 %".
      if (!d.zero()) d.point += 2;
      return FixedText(d, precision < 0 ? 2 : precision, true) + " %";
    }
    case 'C':
    case 'c': {
      Decimal d = ExactOf(a);
      bool negative = d.negative;
      d.negative = false;
      std::string text = FixedText(d, precision < 0 ? 2 : precision, true);
      // Parentheses replace the minus sign, and only if a nonzero digit is left after rounding;
      // -0.001 is therefore shown without them.
      bool shown = text.find_first_not_of("0.,") != std::string::npos;
      return negative && shown ? "(\xC2\xA4" + text + ")" : "\xC2\xA4" + text;
    }
    case 'E':
    case 'e': return ScientificText(ExactOf(a), precision < 0 ? 6 : precision, letter);
    case 'G':
    case 'g': {
      if (precision <= 0) return DefaultNumberText(a);
      Decimal d = ExactOf(a);
      RoundAt(d, precision);
      // The precision is also the limit for E form: 1234.5 with "G3" rounds to 123 with exponent 3
      // and gives "1.23E+03".
      return GeneralText(d, precision, letter == 'G' ? 'E' : 'e');
    }
    case 'R':
    case 'r': return DefaultNumberText(a);
    default: return DefaultNumberText(a);
  }
}

// Writes one to four bytes by the size of cp and does not check that it is a valid code point.
// U+00E9 becomes C3 A9.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string ArgText(const FormatArg& a, std::string_view specifier) {
  switch (a.kind) {
    case FormatArg::Kind::Bool: return ToString(a.i != 0);
    case FormatArg::Kind::Char: {
      std::string s;
      AppendUtf8(s, static_cast<char32_t>(a.i));
      return s;
    }
    // Owned text takes precedence, and the view is used when it is empty. Text, characters and
    // booleans ignore the specifier.
    case FormatArg::Kind::Text: return a.owned.empty() ? std::string(a.text) : a.owned;
    default: return NumberText(a, specifier);
  }
}

void BadItem(std::string_view item, std::string_view pattern) {
  Log::Warning("Format: bad item '" + std::string(item) + "' in '" + std::string(pattern) + "'");
}

// "index[,alignment][:format]" → false when malformed.
bool ParseItem(std::string_view item, size_t& index, int& alignment, std::string_view& specifier) {
  // Splitting at the first colon before looking for a comma keeps commas of the specifier out of
  // the alignment: "{0,8:#,##0}" has alignment 8 and specifier "#,##0".
  size_t colon = item.find(':');
  specifier = colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
  std::string_view head = item.substr(0, colon);
  size_t comma = head.find(',');
  std::string_view indexText = Trim(head.substr(0, comma));
  if (indexText.empty()) return false;
  index = 0;
  for (char c : indexText) {
    if (c < '0' || c > '9') return false;
    index = index * 10 + static_cast<size_t>(c - '0');
    // Rejecting early keeps the index from overflowing; FormatArgs still compares it with the
    // argument count.
    if (index > 1000000) return false;
  }
  alignment = 0;
  if (comma != std::string_view::npos) {
    int value = 0;
    if (!TryParseInt(head.substr(comma + 1), value)) return false;
    alignment = value < -kMaxAlignment ? -kMaxAlignment : (value > kMaxAlignment ? kMaxAlignment : value);
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// UTF-8 and case mapping.

// Decodes the code point at text[i]; false (length 1) for a malformed byte.
bool DecodeUtf8(std::string_view text, size_t i, char32_t& cp, size_t& length) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char b0 = byte(i);
  length = 1;
  cp = b0;
  if (b0 < 0x80) return true;
  size_t need;
  char32_t minimum;
  // C0 and C1 are left out because they could only start overlong forms of ASCII.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    need = 1;
    cp = b0 & 0x1F;
    minimum = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    need = 2;
    cp = b0 & 0x0F;
    minimum = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    need = 3;
    cp = b0 & 0x07;
    minimum = 0x10000;
  } else {
    return false;
  }
  if (i + need >= text.size()) return false;  // truncated sequence
  for (size_t k = 1; k <= need; ++k) {
    unsigned char b = byte(i + k);
    if ((b & 0xC0) != 0x80) return false;
    cp = (cp << 6) | (b & 0x3F);
  }
  // Rejects overlong forms, surrogates and values beyond Unicode. On this path cp holds a
  // meaningless value while length is still 1, so callers must look at the result or the length
  // before using cp.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
  length = need + 1;
  return true;
}

// Upper and lower case letters alternate here, but the capital is the even code in some ranges and
// the odd one in others. Codes outside the ranges, such as dotted and dotless i (0x130, 0x131),
// stay as they are.
char32_t LowerLatinExtA(char32_t c) {
  if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
    return c % 2 == 0 ? c + 1 : c;
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return c % 2 == 1 ? c + 1 : c;
  if (c == 0x178) return 0xFF;
  return c;
}

char32_t UpperLatinExtA(char32_t c) {
  if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
    return c % 2 == 1 ? c - 1 : c;
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return c % 2 == 0 ? c - 1 : c;
  return c;
}

// One-to-one mapping for ASCII, Latin-1, Latin Extended-A, basic Greek and Cyrillic; other
// characters come back unchanged. The excluded 0xD7 is the multiplication sign, which sits among
// the letters.
char32_t ToLowerCp(char32_t c) {
  if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + 32 : c;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c >= 0x100 && c <= 0x17F) return LowerLatinExtA(c);
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
  if (c == 0x386) return 0x3AC;
  if (c >= 0x388 && c <= 0x38A) return c + 37;
  if (c == 0x38C) return 0x3CC;
  if (c == 0x38E || c == 0x38F) return c + 63;
  if (c >= 0x410 && c <= 0x42F) return c + 32;
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  return c;
}

char32_t ToUpperCp(char32_t c) {
  if (c < 0x80) return c >= 'a' && c <= 'z' ? c - 32 : c;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  if (c == 0xFF) return 0x178;
  if (c == 0xB5) return 0x39C;
  if (c >= 0x100 && c <= 0x17F) return UpperLatinExtA(c);
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;
  // Final sigma shares its capital with the ordinary sigma, so lowercasing the result does not
  // restore it.
  if (c == 0x3C2) return 0x3A3;
  if (c == 0x3AC) return 0x386;
  if (c >= 0x3AD && c <= 0x3AF) return c - 37;
  if (c == 0x3CC) return 0x38C;
  if (c == 0x3CD || c == 0x3CE) return c - 63;
  if (c >= 0x430 && c <= 0x44F) return c - 32;
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  return c;
}

template <class Map>
std::string MapCase(std::string_view text, Map map) {
  std::string out;
  // The mappings stay within one UTF-8 length, ASCII to ASCII and two bytes to two bytes, so the
  // output is as long as the input. Malformed bytes are copied unchanged.
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    char32_t cp;
    size_t len;
    if (DecodeUtf8(text, i, cp, len)) AppendUtf8(out, map(cp));
    else out.push_back(text[i]);
    i += len;
  }
  return out;
}

bool IsWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool EqualsAsciiIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The unsigned char casts matter: std::tolower is undefined for the negative values that bytes
  // above 0x7F have where char is signed.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

// -------------------------------------------------------------------------------------------------

std::string ToString(float v) {
  if (!std::isfinite(v)) return std::isnan(v) ? "NaN" : (v < 0 ? "-Infinity" : "Infinity");
  return GeneralText(ShortestDecimal(v), 15, 'E');
}

std::string ToString(double v) {
  if (!std::isfinite(v)) return std::isnan(v) ? "NaN" : (v < 0 ? "-Infinity" : "Infinity");
  return GeneralText(ShortestDecimal(v), 15, 'E');
}

std::string ToString(int64_t v) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string ToString(uint64_t v) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string ToString(double v, std::string_view format) { return NumberText(detail::MakeFormatArg(v), format); }
std::string ToString(float v, std::string_view format) { return NumberText(detail::MakeFormatArg(v), format); }
std::string ToString(int64_t v, std::string_view format) { return NumberText(detail::MakeFormatArg(v), format); }

std::string FormatFixed(double v, int digits) {
  if (!std::isfinite(v)) return std::isnan(v) ? "NaN" : (v < 0 ? "-Infinity" : "Infinity");
  return FixedText(ExactDecimal(v), digits < 0 ? 0 : (digits > kMaxPrecision ? kMaxPrecision : digits), false);
}

std::string FormatArgs(std::string_view pattern, const FormatArg* args, size_t count) {
  std::string out;
  out.reserve(pattern.size() + 16 * count);
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (c == '}') {
      // A doubled brace prints once. A lone one is logged but still printed.
      if (i + 1 < pattern.size() && pattern[i + 1] == '}') ++i;
      else BadItem("}", pattern);
      out.push_back('}');
      continue;
    }
    if (c != '{') {
      out.push_back(c);
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out.push_back('{');
      ++i;
      continue;
    }
    // The first closing brace ends the item, even inside quotes, so a specifier cannot contain
    // one.
    size_t close = pattern.find('}', i + 1);
    if (close == std::string_view::npos) {
      BadItem(pattern.substr(i), pattern);
      out.append(pattern.substr(i));
      break;
    }
    std::string_view whole = pattern.substr(i, close - i + 1);
    size_t index;
    int alignment;
    std::string_view specifier;
    // A malformed item or an index without an argument is logged and copied as written, and
    // scanning resumes after it.
    if (!ParseItem(pattern.substr(i + 1, close - i - 1), index, alignment, specifier) || index >= count) {
      BadItem(whole, pattern);
      out.append(whole);
      i = close;
      continue;
    }
    std::string text = ArgText(args[index], specifier);
    int width = alignment < 0 ? -alignment : alignment;
    // Width is measured in UTF-16 units, not bytes, so accented text lines up. "{0,6}" puts four
    // spaces before 42 and "{0,-6}" puts them after it.
    int pad = width - Utf16Length(text);
    if (pad > 0 && alignment > 0) out.append(pad, ' ');
    out += text;
    if (pad > 0 && alignment < 0) out.append(pad, ' ');
    i = close;
  }
  return out;
}

int Utf16Length(std::string_view text) {
  int units = 0;
  for (size_t i = 0; i < text.size();) {
    char32_t cp;
    size_t len;
    DecodeUtf8(text, i, cp, len);
    // Characters above U+FFFF take a surrogate pair. The length test is needed because a rejected
    // sequence can leave a large cp behind; a malformed byte counts as one unit.
    units += cp >= 0x10000 && len == 4 ? 2 : 1;
    i += len;
  }
  return units;
}

std::string Utf16Substring(std::string_view text, int start, int length) {
  if (length <= 0) return {};
  int64_t first = std::max(start, 0);
  // Computed from the original start, so a negative start uses up part of the length: start -2
  // with length 5 yields units 0 to 2. The 64-bit sum cannot overflow when the other overload
  // passes the largest int.
  int64_t end = static_cast<int64_t>(start) + length;
  std::string out;
  int64_t unit = 0;
  for (size_t i = 0; i < text.size() && unit < end;) {
    char32_t cp;
    size_t len;
    DecodeUtf8(text, i, cp, len);
    int width = cp >= 0x10000 && len == 4 ? 2 : 1;
    // A two-unit character that crosses either edge is left out whole, since half of it has no
    // UTF-8 form.
    if (unit >= first && unit + width <= end) out.append(text.substr(i, len));
    unit += width;
    i += len;
  }
  return out;
}

std::string Utf16Substring(std::string_view text, int start) {
  return Utf16Substring(text, start, std::numeric_limits<int>::max());
}

std::string ToLowerInvariant(std::string_view text) { return MapCase(text, ToLowerCp); }
std::string ToUpperInvariant(std::string_view text) { return MapCase(text, ToUpperCp); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    char32_t ca, cb;
    size_t la, lb;
    bool va = DecodeUtf8(a, i, ca, la);
    bool vb = DecodeUtf8(b, j, cb, lb);
    // Malformed bytes equal only the same malformed byte; valid characters are compared by their
    // capitals, which makes both lowercase sigmas equal.
    if (va != vb) return false;
    if (va ? ToUpperCp(ca) != ToUpperCp(cb) : a[i] != b[j]) return false;
    i += la;
    j += lb;
  }
  return i == a.size() && j == b.size();
}

// The trim functions return views into the caller's text, which must outlive them.
std::string_view TrimStart(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    char32_t cp;
    size_t len;
    if (!DecodeUtf8(text, i, cp, len) || !IsWhiteSpace(cp)) break;
    i += len;
  }
  return text.substr(i);
}

std::string_view TrimEnd(std::string_view text) {
  // Scans forward because characters are decoded from their first byte. keep marks the end of the
  // last character that is not white space, so inner spaces survive and text made only of spaces
  // becomes empty.
  size_t keep = 0;
  for (size_t i = 0; i < text.size();) {
    char32_t cp;
    size_t len;
    bool valid = DecodeUtf8(text, i, cp, len);
    i += len;
    if (!valid || !IsWhiteSpace(cp)) keep = i;
  }
  return text.substr(0, keep);
}

std::string_view Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }

std::vector<std::string> Split(std::string_view text, char separator, bool removeEmpty) {
  return Split(text, std::string_view(&separator, 1), removeEmpty);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, bool removeEmpty) {
  std::vector<std::string> parts;
  // An empty separator matches everywhere and would never advance, so the text is returned whole.
  if (separator.empty()) {
    if (!(removeEmpty && text.empty())) parts.emplace_back(text);
    return parts;
  }
  size_t start = 0;
  for (;;) {
    size_t at = text.find(separator, start);
    // Empty parts are kept unless removeEmpty is set: "a,b," yields "a", "b" and "", and an empty
    // text yields one empty part.
    std::string_view part = text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
    if (!(removeEmpty && part.empty())) parts.emplace_back(part);
    if (at == std::string_view::npos) break;
    start = at + separator.size();
  }
  return parts;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  // Searching for an empty string would succeed at the same place forever.
  if (from.empty()) return std::string(text);
  std::string out;
  size_t start = 0;
  for (;;) {
    size_t at = text.find(from, start);
    if (at == std::string_view::npos) break;
    out.append(text.substr(start, at - start));
    out.append(to);
    // Continues after the match in the source, so inserted text is not searched again: replacing
    // "aa" with "a" in "aaa" gives "aa".
    start = at + from.size();
  }
  out.append(text.substr(start));
  return out;
}

// Ignores case and surrounding white space. On failure out keeps its value, as it does in the two
// number parsers below.
bool ParseBool(std::string_view text, bool& out) {
  std::string_view t = Trim(text);
  if (EqualsAsciiIgnoreCase(t, "True")) {
    out = true;
    return true;
  }
  if (EqualsAsciiIgnoreCase(t, "False")) {
    out = false;
    return true;
  }
  return false;
}

bool TryParseInt(std::string_view text, int& out) {
  std::string_view t = Trim(text);
  bool negative = false;
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
    negative = t[0] == '-';
    t.remove_prefix(1);
  }
  if (t.empty()) return false;
  int64_t value = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
    // Stops long input before int64_t can overflow, yet lets 2147483648 through because it is
    // valid after a minus sign; the range check below rejects it without one.
    if (value > 2147483648LL) return false;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) return false;
  out = static_cast<int>(value);
  return true;
}

bool TryParseFloat(std::string_view text, float& out) {
  std::string_view t = Trim(text);
  bool negative = false;
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
    negative = t[0] == '-';
    t.remove_prefix(1);
  }
  if (EqualsAsciiIgnoreCase(t, "Infinity") || t == "\xE2\x88\x9E") {
    out = negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    return true;
  }
  if (EqualsAsciiIgnoreCase(t, "NaN")) {
    out = std::numeric_limits<float>::quiet_NaN();
    return true;
  }
  // Digits [, digits]* [. digits] [e [sign] digits], thousands separators dropped.
  std::string clean;
  size_t i = 0;
  int mantissaDigits = 0;
  // Commas are accepted anywhere after the first digit, without checking group sizes, so "1,2,3"
  // reads as 123.
  while (i < t.size() && ((t[i] >= '0' && t[i] <= '9') || (t[i] == ',' && mantissaDigits > 0))) {
    if (t[i] != ',') {
      clean.push_back(t[i]);
      ++mantissaDigits;
    }
    ++i;
  }
  if (i < t.size() && t[i] == '.') {
    clean.push_back('.');
    ++i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
      clean.push_back(t[i++]);
      ++mantissaDigits;
    }
  }
  // Accepts ".5" and "5." but not a point alone.
  if (mantissaDigits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    clean.push_back('e');
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) clean.push_back(t[i++]);
    int expDigits = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
      clean.push_back(t[i++]);
      ++expDigits;
    }
    if (expDigits == 0) return false;
  }
  // Anything left over, such as a unit or a second point, makes the whole text invalid.
  if (i != t.size()) return false;
  const char* first = clean.data();
  const char* last = first + clean.size();
  float value = 0;
  auto r = std::from_chars(first, last, value);
  if (r.ec == std::errc::result_out_of_range) {
    // Too large → infinity, too small → zero, as the game's parser does.
    double wide = 0;
    // A value outside the float range may still fit a double, and narrowing then settles it: 1e39
    // becomes infinity. If double fails too, the sign of the exponent decides, as with 1e-400 and
    // 1e400.
    auto rd = std::from_chars(first, last, wide);
    if (rd.ec == std::errc()) {
      value = static_cast<float>(wide);
    } else {
      size_t e = clean.find('e');
      bool tiny = e != std::string::npos && e + 1 < clean.size() && clean[e + 1] == '-';
      value = tiny ? 0.0f : std::numeric_limits<float>::infinity();
    }
  } else if (r.ec != std::errc() || r.ptr != last) {
    return false;
  }
  // The sign was removed before parsing and is applied last, so "-0" gives negative zero.
  out = negative ? -value : value;
  return true;
}

}  // namespace engine
