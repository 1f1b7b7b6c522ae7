/*
 * Converts colours between sRGB and linear light, between RGB and HSV, and from text. Both text
 * entry points share ParseHex, which writes its result only after the whole string has been
 * accepted. Names are understood by TryParseHtmlString alone; ColorFromHex treats them as bad hex.
 */
#include "engine/math/Color.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

float ToLinear(float c) {
  // The straight segment near black also takes negative input, so pow never sees a negative base.
  if (c <= 0.04045f) return c / 12.92f;
  return std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float ToGamma(float c) {
  if (c <= 0.0031308f) return c * 12.92f;
  return 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ParseHex(std::string_view hex, Color& color) {
  size_t n = hex.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return false;
  int digits[8] = {};
  for (size_t i = 0; i < n; ++i) {
    digits[i] = HexDigit(hex[i]);
    if (digits[i] < 0) return false;
  }
  // Channels the text doesn't supply keep 255, which makes alpha opaque for the 3 and 6 digit
  // forms.
  int channel[4] = {255, 255, 255, 255};
  bool shortForm = n <= 4;
  int count = shortForm ? static_cast<int>(n) : static_cast<int>(n / 2);
  for (int i = 0; i < count; ++i) {
    // Multiplying by 17 repeats the digit, so "8" means 0x88 = 136 and "f" means 255.
    channel[i] = shortForm ? digits[i] * 17 : digits[2 * i] * 16 + digits[2 * i + 1];
  }
  color = Color32(static_cast<uint8_t>(channel[0]), static_cast<uint8_t>(channel[1]), static_cast<uint8_t>(channel[2]),
                  static_cast<uint8_t>(channel[3]));
  return true;
}

struct NamedColor {
  const char* name;
  uint8_t r, g, b;
};

// These values are independent of the Color constants: "green" here is (0, 128, 0), while
// Color::green has a full green channel.
constexpr NamedColor kNamedColors[] = {
    {"red", 255, 0, 0},        {"cyan", 0, 255, 255},      {"blue", 0, 0, 255},      {"darkblue", 0, 0, 160},
    {"lightblue", 173, 216, 230}, {"purple", 128, 0, 128}, {"yellow", 255, 255, 0},  {"lime", 0, 255, 0},
    {"fuchsia", 255, 0, 255},  {"white", 255, 255, 255},   {"silver", 192, 192, 192}, {"grey", 128, 128, 128},
    {"gray", 128, 128, 128},   {"black", 0, 0, 0},         {"orange", 255, 165, 0},  {"brown", 165, 42, 42},
    {"maroon", 128, 0, 0},     {"green", 0, 128, 0},       {"olive", 128, 128, 0},   {"navy", 0, 0, 128},
    {"teal", 0, 128, 128},     {"aqua", 0, 255, 255},      {"magenta", 255, 0, 255},
};

bool EqualsAsciiIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace

Color Color::linear() const { return {ToLinear(r), ToLinear(g), ToLinear(b), a}; }

Color Color::gamma() const { return {ToGamma(r), ToGamma(g), ToGamma(b), a}; }

Color Color::HSVToRGB(float h, float s, float v) {
  s = Mathf::Clamp01(s);
  if (s == 0) return {v, v, v, 1};
  float hue = std::isfinite(h) ? h - std::floor(h) : 0.0f;  // wrap into [0, 1)
  float sector = hue * 6.0f;
  // Each sixth of the hue circle has one channel at v, one at p and one ramping through q or t.
  // For h = 0.25, s = v = 1, sector is 1.5, so i = 1, f = 0.5 and the result is (0.5, 1, 0).
  int i = static_cast<int>(std::floor(sector));
  float f = sector - static_cast<float>(i);
  float p = v * (1 - s);
  float q = v * (1 - s * f);
  float t = v * (1 - s * (1 - f));
  // A tiny negative h can round up to a hue of exactly 1, giving i = 6; the modulo brings it back
  // to red.
  switch (i % 6) {
    case 0: return {v, t, p, 1};
    case 1: return {q, v, p, 1};
    case 2: return {p, v, t, 1};
    case 3: return {p, q, v, 1};
    case 4: return {t, p, v, 1};
    default: return {v, p, q, 1};
  }
}

void Color::RGBToHSV(const Color& c, float& h, float& s, float& v) {
  float maxC = Mathf::Max({c.r, c.g, c.b});
  float minC = Mathf::Min({c.r, c.g, c.b});
  float delta = maxC - minC;
  v = maxC;
  // Greys and black have no defined hue, and the divisions below need a non-zero delta and
  // maximum.
  if (delta <= 0 || maxC <= 0) {
    h = 0;
    s = 0;
    return;
  }
  s = delta / maxC;
  float hue;
  if (c.r == maxC) hue = (c.g - c.b) / delta;
  else if (c.g == maxC) hue = 2.0f + (c.b - c.r) / delta;
  else hue = 4.0f + (c.r - c.g) / delta;
  hue /= 6.0f;
  // Reds leaning towards blue come out negative: (1, 0, 0.5) gives -0.5 / 6, which wraps to about
  // 0.917.
  if (hue < 0) hue += 1.0f;
  h = hue;
}

bool TryParseHtmlString(std::string_view text, Color& color) {
  if (text.empty()) return false;
  // A leading '#' commits to hex; a failure there does not fall through to the names.
  if (text[0] == '#') return ParseHex(text.substr(1), color);
  for (const NamedColor& named : kNamedColors) {
    if (EqualsAsciiIgnoreCase(text, named.name)) {
      color = Color32(named.r, named.g, named.b, 255);
      return true;
    }
  }
  return false;
}

Color ColorFromHex(std::string_view hex) {
  Color color = Color::white;
  std::string_view digits = !hex.empty() && hex[0] == '#' ? hex.substr(1) : hex;
  if (!ParseHex(digits, color)) {
    Log::Warning("Color: cannot read '" + std::string(hex) + "' as a hex colour");
    return Color::white;
  }
  return color;
}

}  // namespace engine
