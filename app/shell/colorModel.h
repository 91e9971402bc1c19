#pragma once
// The colour that the chart colour editor shows, held in every form its views use: red, green
// and blue, hue, saturation and value, alpha-RGB and the hexadecimal text. Each setter leaves
// the forms consistent with one another, except that an HSV entry keeps the entered numbers
// (hue 30 stays 30 though its RGB reads back as hue 29).
//
//   colorModel color;
//   color.hsvSet(20, 100, 100);                 // r 255, g 85, b 0; hex "FF5500"
//   if (!color.hexSet(typed)) { ... }           // not a hexadecimal number: nothing changed

#include "framework/core/OvString.h"
#include "framework/core/OvTypes.h"

struct colorModel {
    struct rgb {
        ovU8 r;
        ovU8 g;
        ovU8 b;
        friend bool operator==(const rgb&, const rgb&) = default;
    };
    struct hsv {
        ovU16 h;
        ovU8 s;
        ovU8 v;
        friend bool operator==(const hsv&, const hsv&) = default;
    };

    // Opaque.
    void rgbSet(ovU8 red, ovU8 green, ovU8 blue);
    // The alpha is kept as given.
    void argbSet(ovU32 color);
    // Opaque; h, s and v keep the numbers given.
    void hsvSet(ovU16 hue, ovU8 saturation, ovU8 value);
    // Opaque, and hex keeps the text as given. False, with nothing changed, when the text is no
    // hexadecimal number of up to 8 digits: the empty text of a cleared field is one of them.
    bool hexSet(const OvString& text);

    // Hue 0..359; greys have hue and saturation 0. Saturation and value in percent.
    static hsv rgbToHsv(ovU8 red, ovU8 green, ovU8 blue);
    // A hue above 359 counts as 0, a saturation or value above 100 as 100.
    static rgb hsvToRgb(ovU16 hue, ovU8 saturation, ovU8 value);

    ovU8 r = 0;
    ovU8 g = 0;
    ovU8 b = 0;
    // Degrees: 0..359 when derived, up to 360 as entered.
    ovU16 h = 0;
    ovU8 s = 0;
    ovU8 v = 0;
    // Alpha in bits 24-31, red 16-23, green 8-15, blue 0-7.
    ovU32 argb = 0;
    // What the hexadecimal field shows: six upper-case digits, or the text as entered.
    OvString hex;

private:
    // r, g, b, h, s, v and hex from argb.
    void fromArgb();
};
