/*
 * Checks float colours, their byte form and the conversions around them: HSV, sRGB to linear, and
 * text. Clamping, rounding and fallback results are part of the contract, so many inputs lie out
 * of range or are malformed. The two text readers fail differently: one returns false and leaves
 * its output alone, the other returns white and logs a warning.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/math/Color.h"

using namespace engine;

namespace {

::testing::AssertionResult NearColor(const Color& a, const Color& b, float tol = 1e-4f) {
  // Comparing with <= means a NaN channel fails the check instead of slipping through.
  if (std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol &&
      std::fabs(a.a - b.a) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.r << ", " << a.g << ", " << a.b << ", " << a.a << ") vs (" << b.r
                                       << ", " << b.g << ", " << b.b << ", " << b.a << ")";
}

}  // namespace

TEST(Color, DefaultsAndOperators) {
  Color none;
  EXPECT_EQ(none, Color::clear);
  EXPECT_EQ(none.a, 0);
  EXPECT_EQ(Color(1, 0, 0).a, 1);
  EXPECT_EQ(Color::Lerp(Color::black, Color::white, 2), Color::white);
  EXPECT_TRUE(NearColor(Color::LerpUnclamped(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1)));
  // Scaling by a number also scales alpha, from 1 to 0.5 here.
  EXPECT_EQ(Color(0.2f, 0.4f, 0.6f, 1) * 0.5f, Color(0.1f, 0.2f, 0.3f, 0.5f));
  EXPECT_EQ(Color::red * Color(0.5f, 1, 1, 1), Color(0.5f, 0, 0, 1));
  EXPECT_NEAR(Color::white.grayscale(), 1, 1e-6);
}

TEST(Color, HsvConversionsBothWays) {
  struct Case {
    float h, s, v;
    Color rgb;
  };
  // Hue runs from 0 to 1 and wraps, so 0 and 1 both give red; with saturation 0 the hue has no
  // effect.
  const Case cases[] = {{0, 1, 1, Color::red},
                        {1.0f / 3, 1, 1, Color::green},
                        {2.0f / 3, 1, 1, Color::blue},
                        {0, 0, 0.5f, Color::gray},
                        {1, 1, 1, Color::red},
                        {30.0f / 360, 1, 1, Color(1, 0.5f, 0, 1)}};
  for (const Case& c : cases) {
    EXPECT_TRUE(NearColor(Color::HSVToRGB(c.h, c.s, c.v), c.rgb)) << c.h;
    float h, s, v;
    Color::RGBToHSV(c.rgb, h, s, v);
    // The round trip compares colours and not h, s and v, because hue 1 may come back as 0 and a
    // grey has no hue of its own.
    EXPECT_TRUE(NearColor(Color::HSVToRGB(h, s, v), c.rgb)) << c.h;
  }
  EXPECT_EQ(Color::HSVToRGB(std::numeric_limits<float>::quiet_NaN(), 1, 1), Color::red);
  float h, s, v;
  Color::RGBToHSV(Color(1, 0.5f, 0, 1), h, s, v);
  EXPECT_NEAR(h, 30.0f / 360, 1e-6);
  EXPECT_EQ(s, 1);
  EXPECT_EQ(v, 1);
}

TEST(Color, Color32ConvertsWithClampingAndRounding) {
  Color32 c = Color(1, 0.5f, -1, 2);
  // 0.5 * 255 = 127.5 rounds up to 128, while -1 and 2 clamp to 0 and 255.
  EXPECT_EQ(c, Color32(255, 128, 0, 255));
  // Byte interpolation truncates, unlike the conversion above: halfway to 255 is 127.5 and gives
  // 127.
  EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(200, 100, 50, 255), 0.5f), Color32(100, 50, 25, 127));
  // A huge factor must saturate each channel at 255, not wrap round in the byte.
  EXPECT_EQ(Color32::LerpUnclamped(Color32(0, 0, 0, 0), Color32(200, 100, 50, 255), 1e30f), Color32(255, 255, 255, 255));
  Color back = Color32(255, 51, 0, 128);
  EXPECT_TRUE(NearColor(back, Color(1, 0.2f, 0, 128 / 255.0f), 1e-6f));
}

TEST(Color, SrgbLinearRoundTrip) {
  Color c(0.5f, 0.04f, 1, 0.3f);
  Color lin = c.linear();
  EXPECT_NEAR(lin.r, 0.214041f, 1e-5);
  // 0.04 lies on the straight part of the sRGB curve near black, which divides by 12.92; 0.5 lies
  // on the power part. Alpha is not converted.
  EXPECT_NEAR(lin.g, 0.04f / 12.92f, 1e-7);
  EXPECT_EQ(lin.a, 0.3f);
  EXPECT_TRUE(NearColor(lin.gamma(), c, 1e-5f));
}

TEST(Color, ParsesHtmlColours) {
  struct Case {
    const char* text;
    Color color;
  };
  // Short forms repeat each digit, so the alpha 8 in #0F08 becomes 0x88 = 136. Names match
  // whatever their case.
  const Case good[] = {{"#FF0000", Color::red},
                       {"#00ff0080", Color(0, 1, 0, 128 / 255.0f)},
                       {"#0F0", Color::green},
                       {"#0F08", Color(0, 1, 0, 0x88 / 255.0f)},
                       {"red", Color::red},
                       {"Orange", Color(1, 165 / 255.0f, 0, 1)}};
  for (const Case& c : good) {
    Color parsed;
    EXPECT_TRUE(TryParseHtmlString(c.text, parsed)) << c.text;
    EXPECT_TRUE(NearColor(parsed, c.color, 1e-6f)) << c.text;
  }
  // These cover wrong length, bad digits, empty text, a missing #, no digits, and a word that
  // merely starts with a colour name.
  for (const char* bad : {"#12345", "#GG0000", "", "FF0000", "#", "reddish"}) {
    Color untouched = Color::cyan;
    EXPECT_FALSE(TryParseHtmlString(bad, untouched)) << bad;
    EXPECT_EQ(untouched, Color::cyan) << bad;
  }
}

TEST(Color, ColorFromHexLogsBadText) {
  LogCapture capture;
  // Here the # is optional, whereas TryParseHtmlString rejects FF0000 without it.
  EXPECT_TRUE(NearColor(ColorFromHex("336699"), Color(0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1), 1e-6f));
  EXPECT_TRUE(NearColor(ColorFromHex("#336699CC"), Color(0.2f, 0.4f, 0.6f, 0.8f), 1e-6f));
  EXPECT_TRUE(capture.entries().empty());
  EXPECT_EQ(ColorFromHex("#zz"), Color::white);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Color: cannot read '#zz' as a hex colour"));
}
