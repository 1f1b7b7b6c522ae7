/*
 * Pins down text helpers by tables of input and expected output: number formatting with .NET-style
 * format strings, composite "{0}" items, lengths and slices counted in UTF-16 units over UTF-8
 * strings, case mapping, trimming, splitting and parsing. The formatting cases depend on each
 * other's rules: Format combines alignment, standard and custom number formats, and midpoints
 * round away from zero throughout. Malformed items are copied through with a warning, and failed
 * number parses leave the output untouched.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/text/Text.h"

using namespace engine;

namespace game {
enum class Mode { Walk, Fly };
// Lives beside the enum so that Format can find it through its argument's namespace and print
// "Fly".
std::string ToString(Mode m) { return m == Mode::Fly ? "Fly" : "Walk"; }
// Has no ToString of its own, so Format prints the number: One gives "1".
enum Plain { Zero, One };
}  // namespace game

TEST(Text, ToStringFloatIsShortestRoundTrip) {
  // Each text is the shortest that reads back as the same float. Plain notation runs from 1e-5 up
  // to below 1e15: 1e14 is written out, 1e15 becomes "1E+15" and 9.9e-6 becomes "9.9E-06".
  // Negative zero loses its sign.
  struct Case {
    float v;
    const char* text;
  };
  const Case cases[] = {{0.35f, "0.35"},
                        {1.0f, "1"},
                        {100.0f, "100"},
                        {-2.5f, "-2.5"},
                        {123456.7f, "123456.7"},
                        {0.1f + 0.2f, "0.3"},
                        {1e-6f, "1E-06"},
                        {9.9e-6f, "9.9E-06"},
                        {1e-5f, "0.00001"},
                        {1e14f, "100000000000000"},
                        {1e15f, "1E+15"},
                        {3.4028235e38f, "3.4028235E+38"},
                        {-0.0f, "0"},
                        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
                        {std::numeric_limits<float>::infinity(), "Infinity"},
                        {-std::numeric_limits<float>::infinity(), "-Infinity"}};
  for (const Case& c : cases) EXPECT_EQ(ToString(c.v), c.text);
  // The same sum gives "0.3" as a float above; as a double the nearest shorter text would read
  // back as a different value.
  EXPECT_EQ(ToString(0.1 + 0.2), "0.30000000000000004");
  EXPECT_EQ(ToString(1e15), "1E+15");
  EXPECT_EQ(ToString(123.0), "123");
  EXPECT_EQ(ToString(-42), "-42");
  EXPECT_EQ(ToString(int64_t{1} << 40), "1099511627776");
  EXPECT_EQ(ToString(true), "True");
  EXPECT_EQ(ToString(false), "False");
  // 2.5 is an exact midpoint and goes up to 3; rounding to even would give 2.
  EXPECT_EQ(ToString(2.5f, "F0"), "3");
  EXPECT_EQ(ToString(7, "D3"), "007");
}

TEST(Text, FormatFixedRoundsTheExactValueAwayFromZero) {
  struct Case {
    double v;
    int digits;
    const char* text;
  };
  // Rounding looks at the exact binary value, and a true tie goes away from zero. 0.125 is exact,
  // so it gives "0.13"; 1.005 is stored slightly below its decimal text and gives "1.00". 1.45
  // shows both sides: the float lies just above and gives "1.5", the double just below and gives
  // "1.4". A result that rounds to zero drops its minus sign, and -1 digits acts here like 0.
  const Case cases[] = {{0.125, 2, "0.13"},
                        {0.375, 2, "0.38"},
                        {2.5, 0, "3"},
                        {-2.5, 0, "-3"},
                        {1.005, 2, "1.00"},
                        {static_cast<double>(1.005f), 2, "1.00"},
                        {1234.5678, 1, "1234.6"},
                        {-0.001, 2, "0.00"},
                        {999.995, 2, "1000.00"},
                        {9.995, 2, "9.99"},
                        {1e21, 0, "1000000000000000000000"},
                        {static_cast<double>(1.45f), 1, "1.5"},
                        {1.45, 1, "1.4"},
                        {123.456, 5, "123.45600"},
                        {5, -1, "5"}};
  for (const Case& c : cases) EXPECT_EQ(FormatFixed(c.v, c.digits), c.text) << c.v << " F" << c.digits;
}

TEST(Text, StandardFormats) {
  // `got` is filled while the table is built, so all Format calls have run before the loop starts
  // comparing.
  struct Case {
    std::string got;
    const char* want;
  };
  // Rounding comes before grouping, so 999.96 with N1 becomes "1,000.0". D applies to integers;
  // 1.5 falls back to its plain text. X follows the argument's width: -1 gives eight F's as an int
  // and sixteen as an int64_t. E writes at least three exponent digits, G at least two. C puts
  // negative amounts in parentheses.
  const Case cases[] = {
      {Format("{0}", 5), "5"},
      {Format("{0:F1}", 2.25), "2.3"},
      {Format("{0:F2}", 0.125), "0.13"},
      {Format("{0:F1}", 0.35f), "0.3"},  // the float is 0.3499999940…
      {Format("{0:F}", 3), "3.00"},
      {Format("{0:N0}", 1234567), "1,234,567"},
      {Format("{0:N2}", -1234.5), "-1,234.50"},
      {Format("{0:N0}", 0.5), "1"},
      {Format("{0:N0}", -0.4), "0"},
      {Format("{0:N1}", 999.96), "1,000.0"},
      {Format("{0:D2}", 5), "05"},
      {Format("{0:D2}", -5), "-05"},
      {Format("{0:D}", 123), "123"},
      {Format("{0:D2}", 1.5), "1.5"},
      {Format("{0:P0}", 0.256), "26 %"},
      {Format("{0:P1}", 0.2561), "25.6 %"},
      {Format("{0:E2}", 1234.5), "1.23E+003"},
      {Format("{0:e3}", 1234.5), "1.235e+003"},
      {Format("{0:E}", 0), "0.000000E+000"},
      {Format("{0:X}", 255), "FF"},
      {Format("{0:x4}", 255), "00ff"},
      {Format("{0:X}", -1), "FFFFFFFF"},
      {Format("{0:X}", int64_t{-1}), "FFFFFFFFFFFFFFFF"},
      {Format("{0:G3}", 1234.5), "1.23E+03"},
      {Format("{0:G}", 0.35f), "0.35"},
      {Format("{0:G4}", 0.000123456), "0.0001235"},
      {Format("{0:R}", 0.1), "0.1"},
      {Format("{0:C}", 1234.5), "\xC2\xA4" "1,234.50"},
      {Format("{0:C0}", -3), "(\xC2\xA4" "3)"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Text, CustomFormats) {
  struct Case {
    std::string got;
    const char* want;
  };
  // "0" forces a digit and "#" shows one if present, so "#.##" turns 0 into an empty string. A
  // trailing comma divides by 1000: 1234567 becomes 1234.567 and prints "1,235". Sections stand
  // for positive, negative and zero; the negative one gets the value without its sign, so -1.25
  // prints "(1.3)". Digits fill placeholders from the right, which puts 555 in the parentheses of
  // the phone pattern.
  const Case cases[] = {
      {Format("{0:###,##0}", 1234567), "1,234,567"},
      {Format("{0:###,##0}", 12), "12"},
      {Format("{0:###,##0}", 0), "0"},
      {Format("{0:###,##0}", -1234), "-1,234"},
      {Format("{0:00}", 5), "05"},
      {Format("{0:00}", 123), "123"},
      {Format("{0:00}", 5.5f), "06"},
      {Format("{0:00}", 4.5), "05"},
      {Format("{0:00}:{1:00}", 3, 7), "03:07"},
      {Format("{0:0.0}", 0.05), "0.1"},
      {Format("{0:#.##}", 0.5), ".5"},
      {Format("{0:#.##}", 1.0), "1"},
      {Format("{0:#.##}", 0), ""},
      {Format("{0:0.00}", 3), "3.00"},
      {Format("{0:0.##}", 3.14159), "3.14"},
      {Format("{0:0.##}", 2.0f), "2"},
      {Format("{0:0.0#}", 2.5), "2.5"},
      {Format("{0:0%}", 0.256), "26%"},
      {Format("{0:#,##0,}", 1234567), "1,235"},
      {Format("{0:0.00E+00}", 12345), "1.23E+04"},
      {Format("{0:0.0e0}", 0.00012), "1.2e-4"},
      {Format("{0:0.0;(0.0);zero}", -1.25), "(1.3)"},
      {Format("{0:0.0;(0.0);zero}", 0), "zero"},
      {Format("{0:0.0;(0.0);zero}", 2), "2.0"},
      {Format("{0:'#'0}", 5), "#5"},
      {Format("{0:\\#0}", 5), "#5"},
      {Format("{0:x 0 m}", 7), "x 7 m"},
      {Format("{0:(###) ###-####}", int64_t{5551234567}), "(555) 123-4567"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Text, CompositeFormattingArgumentsAndAlignment) {
  // The doubled braces at each end are literal, and the single pair between them is the item.
  EXPECT_EQ(Format("{{{0}}}", 7), "{7}");
  EXPECT_EQ(Format("{1} {0} {1}", "a", "b"), "b a b");
  // A positive width pads on the left and a negative one on the right: 42 in width 5 gets three
  // spaces in front.
  EXPECT_EQ(Format("[{0,5}][{1,-4}]", 42, "ab"), "[   42][ab  ]");
  // The format is applied first and the result padded: "1.3" is three units, so width 4 adds one
  // space.
  EXPECT_EQ(Format("[{0,4:F1}]", 1.25), "[ 1.3]");
  EXPECT_EQ(Format("[{0,3}]", "\xF0\x9F\x98\x80"), "[ \xF0\x9F\x98\x80]");  // an emoji is 2 UTF-16 units
  EXPECT_EQ(Format("{0} {1} {2}", true, 'x', std::string("s")), "True x s");
  // The float keeps its own type on the way in; widened to double it would print a longer text.
  EXPECT_EQ(Format("{0}|{1}", 0.35f, 0.35), "0.35|0.35");
  // A null C string prints as nothing. The cast gives the null a type from which the argument kind
  // can be chosen.
  EXPECT_EQ(Format("{0}", static_cast<const char*>(nullptr)), "");
  EXPECT_EQ(Format("{0} {1}", game::Mode::Fly, game::One), "Fly 1");
  // Above the signed int limit of 2147483647, so it must not pass through an int, where it would
  // come out negative.
  EXPECT_EQ(Format("{0}", 3000000000u), "3000000000");
  EXPECT_EQ(Format("no items"), "no items");
  EXPECT_EQ(Format("{0}", std::numeric_limits<double>::quiet_NaN()), "NaN");
  // The precision has no effect on infinities and NaN.
  EXPECT_EQ(Format("{0:F2}", -std::numeric_limits<double>::infinity()), "-Infinity");
}

TEST(Text, MalformedItemsAreLoggedAndCopiedThrough) {
  LogCapture capture;
  // Index 2 with a single argument: the item stays in the output as typed, and the warning names
  // both item and format.
  EXPECT_EQ(Format("{2}", 1), "{2}");
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Format: bad item '{2}' in '{2}'"));
  EXPECT_EQ(Format("a {0", 1), "a {0");
  EXPECT_EQ(Format("a}b"), "a}b");
  // One bad item does not stop the rest; the valid {0} after it is still filled in.
  EXPECT_EQ(Format("{x} {0}", 1), "{x} 1");
  EXPECT_EQ(Format("{0,abc}", 1), "{0,abc}");
  // One warning for each of the five calls above, as each has one malformed part.
  EXPECT_EQ(capture.Count(LogLevel::Warning), 5);
}

TEST(Text, Utf16LengthAndSubstring) {
  // Eight bytes but five units: one each for a, b and é, and two for the emoji. The literal is
  // split because "b" is a hex digit and would otherwise be read as part of the escape before it.
  const std::string text = "a\xF0\x9F\x98\x80" "b\xC3\xA9";  // a 😀 b é
  EXPECT_EQ(Utf16Length(text), 5);
  EXPECT_EQ(Utf16Length(""), 0);
  EXPECT_EQ(Utf16Length("\xFF\xFE"), 2);  // bad bytes count one each
  EXPECT_EQ(Utf16Substring(text, 0, 1), "a");
  EXPECT_EQ(Utf16Substring(text, 0, 2), "a");  // half an emoji is left out
  EXPECT_EQ(Utf16Substring(text, 0, 3), "a\xF0\x9F\x98\x80");
  EXPECT_EQ(Utf16Substring(text, 1, 2), "\xF0\x9F\x98\x80");
  // Starting inside the emoji drops its second half, which uses up one of the two units and leaves
  // "b".
  EXPECT_EQ(Utf16Substring(text, 2, 2), "b");
  EXPECT_EQ(Utf16Substring(text, 3), "b\xC3\xA9");
  EXPECT_EQ(Utf16Substring(text, 3, 100), "b\xC3\xA9");
  EXPECT_EQ(Utf16Substring(text, -5, 2), "");
  // The end is worked out from the start as given: -1 plus 2 ends at 1, leaving "a". Starting at
  // -5 ends at -3, before the text, hence the empty result above.
  EXPECT_EQ(Utf16Substring(text, -1, 2), "a");
  EXPECT_EQ(Utf16Substring(text, 2, -1), "");
  // A typewriter revealing one unit at a time never shows a broken character.
  for (int n = 0; n <= Utf16Length(text); ++n) EXPECT_LE(Utf16Length(Utf16Substring(text, 0, n)), n);
}

TEST(Text, CaseMappingAndComparison) {
  EXPECT_EQ(ToLowerInvariant("ABC \xC3\x80\xC3\x89 \xCE\x91\xCE\xA9 \xD0\x90\xD0\xAF"),
            "abc \xC3\xA0\xC3\xA9 \xCE\xB1\xCF\x89 \xD0\xB0\xD1\x8F");
  // The sharp s has no single-character capital and stays as it is, while the other letters map
  // beyond ASCII.
  EXPECT_EQ(ToUpperInvariant("stra\xC3\x9F" "e \xC3\xBF \xC5\x82"), "STRA\xC3\x9F" "E \xC5\xB8 \xC5\x81");
  EXPECT_EQ(ToUpperInvariant("a\xF0\x9F\x98\x80z"), "A\xF0\x9F\x98\x80Z");
  // A byte that is not valid UTF-8 is passed through, and mapping goes on with the next character.
  EXPECT_EQ(ToLowerInvariant("\xFFX"), "\xFFx");
  EXPECT_TRUE(EqualsIgnoreCase("\xC3\x9Cnicode", "\xC3\xBCNICODE"));
  EXPECT_TRUE(EqualsIgnoreCase("Player", "pLAYER"));
  EXPECT_FALSE(EqualsIgnoreCase("a", "ab"));
  EXPECT_FALSE(EqualsIgnoreCase("Player", "Players"));
}

TEST(Text, TrimSplitReplace) {
  EXPECT_EQ(Trim(" \t hi there \n"), "hi there");
  // A no-break space and an ideographic space, two and three bytes long, are trimmed as whole
  // characters.
  EXPECT_EQ(Trim("\xC2\xA0x\xE3\x80\x80"), "x");
  EXPECT_EQ(TrimStart("  x "), "x ");
  EXPECT_EQ(TrimEnd("  x "), "  x");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(Split("a,b,,c", ','), (std::vector<std::string>{"a", "b", "", "c"}));
  // The third argument drops empty pieces; without it the gap between two commas yields "".
  EXPECT_EQ(Split("a,b,,c", ',', true), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(Split("one::two", "::"), (std::vector<std::string>{"one", "two"}));
  // Empty input gives one empty piece and not an empty list.
  EXPECT_EQ(Split("", ','), (std::vector<std::string>{""}));
  EXPECT_EQ(Replace("a-b-c", "-", "+"), "a+b+c");
  // Matches are taken from the left without overlap: the first two letters become "b" and the last
  // "a" remains.
  EXPECT_EQ(Replace("aaa", "aa", "b"), "ba");
  // An empty search text matches nowhere, so the input comes back unchanged.
  EXPECT_EQ(Replace("abc", "", "x"), "abc");
  EXPECT_TRUE(StartsWith("Base Layer.Idle", "Base"));
  EXPECT_TRUE(EndsWith("Base Layer.Idle", ".Idle"));
  EXPECT_TRUE(Contains("Base Layer.Idle", "Layer"));
}

TEST(Text, InvariantParsing) {
  bool b = false;
  EXPECT_TRUE(ParseBool(" true ", b));
  EXPECT_TRUE(b);
  EXPECT_TRUE(ParseBool("FALSE", b));
  EXPECT_FALSE(b);
  EXPECT_FALSE(ParseBool("yes", b));
  EXPECT_FALSE(ParseBool("1", b));

  struct IntCase {
    const char* text;
    bool ok;
    int value;
  };
  // The whole text must be a number apart from surrounding spaces, and it must fit: 2147483647
  // passes, 2147483648 fails. The lowest value is written as a subtraction because 2147483648 is
  // not an int literal.
  const IntCase ints[] = {{"42", true, 42},          {" -17 ", true, -17},    {"+5", true, 5},
                          {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483647 - 1},
                          {"2147483648", false, 0}, {"12a", false, 0},      {"", false, 0},
                          {"-", false, 0},           {"1.5", false, 0},     {"99999999999999999999", false, 0}};
  for (const IntCase& c : ints) {
    // -999 is not an expected result, so finding it afterwards shows that a failed parse did not
    // write to the output.
    int v = -999;
    EXPECT_EQ(TryParseInt(c.text, v), c.ok) << c.text;
    EXPECT_EQ(v, c.ok ? c.value : -999) << c.text;
  }

  struct FloatCase {
    const char* text;
    bool ok;
    float value;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // Commas are skipped as group separators wherever they follow a digit, so "1,5" is 15 and not
  // 1.5, while a leading comma fails. Magnitudes out of range still succeed: too large gives
  // infinity, too small gives 0. An exponent needs digits on both sides of the "e".
  const FloatCase floats[] = {{"0.35", true, 0.35f},      {" -1.5e3 ", true, -1500.0f}, {"1,000.25", true, 1000.25f},
                              {".5", true, 0.5f},         {"5.", true, 5.0f},          {"+2", true, 2.0f},
                              {"1e40", true, inf},        {"1e-50", true, 0.0f},        {"1e999999", true, inf},
                              {"-Infinity", true, -inf},  {"1,5", true, 15.0f},         {"0,5", true, 5.0f},
                              {"abc", false, 0},          {"1.2.3", false, 0},          {"", false, 0},
                              {"e5", false, 0},           {"1e", false, 0},             {",5", false, 0},
                              {"0x10", false, 0}};
  for (const FloatCase& c : floats) {
    float v = -999;
    EXPECT_EQ(TryParseFloat(c.text, v), c.ok) << c.text;
    EXPECT_EQ(v, c.ok ? c.value : -999.0f) << c.text;
  }
  // Kept out of the table because NaN is unequal to itself and the comparison there would fail.
  float nan = 0;
  EXPECT_TRUE(TryParseFloat("NaN", nan));
  EXPECT_TRUE(std::isnan(nan));
}
