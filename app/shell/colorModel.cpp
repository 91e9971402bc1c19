#include "app/shell/colorModel.h"

#include "app/data/services/platformServices.h"
#include "framework/core/OvLocale.h"
#include "framework/reflection/OvVariant.h"

#include <algorithm>
#include <limits>

namespace {

// The conversions are designed in extended precision, each step rounded to a 64-bit
// significand: in double, HSV (20, 100, 100) would give green 84 instead of 85.
using extended = long double;
static_assert(std::numeric_limits<extended>::digits == 64, "the colour conversions need x87 extended precision");

constexpr ovU32 opaque = 0xFF000000;
constexpr ovU16 hueTop = 359;
constexpr int percentTop = 100;
// The digits of a 32-bit number.
constexpr std::uint32_t hexDigitsTop = 8;

ovU32 argbOf(ovU8 red, ovU8 green, ovU8 blue) {
    return opaque | ovU32(red) << 16 | ovU32(green) << 8 | blue;
}

// Truncated toward zero, then its low eight bits.
ovU8 channelOf(extended value) {
    return static_cast<ovU8>(static_cast<int>(value));
}

bool isHexNumber(const OvString& text) {
    return !text.empty() && text.length() <= hexDigitsTop &&
           std::all_of(text.view().begin(), text.view().end(), [](char16_t unit) { return ovHexDigitValue(unit) >= 0; });
}

} // namespace

void colorModel::rgbSet(ovU8 red, ovU8 green, ovU8 blue) {
    argb = argbOf(red, green, blue);
    fromArgb();
}

void colorModel::argbSet(ovU32 color) {
    argb = color;
    fromArgb();
}

void colorModel::hsvSet(ovU16 hue, ovU8 saturation, ovU8 value) {
    const rgb channels = hsvToRgb(hue, saturation, value);
    argb = argbOf(channels.r, channels.g, channels.b);
    fromArgb();
    h = hue;
    s = saturation;
    v = value;
}

bool colorModel::hexSet(const OvString& text) {
    if (!isHexNumber(text)) {
        return false;
    }
    argb = OvString::toULong(text, 16, OvLocale::defaultGet()) | opaque;
    fromArgb();
    hex = text;
    return true;
}

void colorModel::fromArgb() {
    r = static_cast<ovU8>(argb >> 16);
    g = static_cast<ovU8>(argb >> 8);
    b = static_cast<ovU8>(argb);
    const hsv derived = rgbToHsv(r, g, b);
    h = derived.h;
    s = derived.s;
    v = derived.v;
    hex = OvString::format(OvLocale::defaultGet(), u"%06X", OvVariant(static_cast<unsigned>(argb & 0xFFFFFFu)));
}

colorModel::hsv colorModel::rgbToHsv(ovU8 red, ovU8 green, ovU8 blue) {
    const extended max = max3(red, green, blue);
    const extended min = min3(red, green, blue);
    hsv result{0, 0, channelOf(max * percentTop / 255)};
    const extended delta = max - min;
    if (delta < 0.1L || max == 0) {
        return result;
    }
    result.s = channelOf(delta * percentTop / max);
    // The sector of the largest channel; ties go to red, then green.
    extended x = 0;
    if (red == max) {
        x = (extended(green) - blue) / delta;
    } else if (green == max) {
        x = (extended(blue) - red) / delta + 2;
    } else {
        x = (extended(red) - green) / delta + 4;
    }
    extended hue = x * 60;
    if (hue < 0) {
        hue += 360;
    }
    result.h = static_cast<ovU16>(static_cast<int>(hue));
    return result;
}

colorModel::rgb colorModel::hsvToRgb(ovU16 hue, ovU8 saturation, ovU8 value) {
    const extended hh = extended(hue > hueTop ? 0 : hue) / 60;
    const int sector = static_cast<int>(hh);
    const extended f = hh - sector;
    const extended sf = extended(std::min<int>(saturation, percentTop)) / percentTop;
    const extended vf = extended(std::min<int>(value, percentTop)) * 255 / percentTop;
    const extended p = (1 - sf) * vf;
    const extended q = (1 - sf * f) * vf;
    const extended t = (1 - sf * (1 - f)) * vf;
    switch (sector) {
    case 0: return {channelOf(vf), channelOf(t), channelOf(p)};
    case 1: return {channelOf(q), channelOf(vf), channelOf(p)};
    case 2: return {channelOf(p), channelOf(vf), channelOf(t)};
    case 3: return {channelOf(p), channelOf(q), channelOf(vf)};
    case 4: return {channelOf(t), channelOf(p), channelOf(vf)};
    default: return {channelOf(vf), channelOf(p), channelOf(q)};
    }
}
