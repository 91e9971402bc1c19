#include "app/update/firmwareKeys.h"

#include "framework/codecs/OvKeyDefaults.h"
#include "framework/core/OvException.h"

#include <algorithm>
#include <initializer_list>
#include <mutex>

namespace firmwareKeys {
namespace {

constexpr char16_t controlUnitLimit = 32;

Keys defaults() {
    Keys keys;
    keys.fallbackMissingInputs = OvKeyDefaults::firmwareFallbackKeyMissingInputs;
    keys.fallbackOtherType = OvKeyDefaults::firmwareFallbackKeyOtherType;
    keys.type1Head = OvKeyDefaults::firmwareType1Head;
    keys.type1Tail = OvKeyDefaults::firmwareType1Tail;
    keys.type2FirstTag = OvKeyDefaults::firmwareType2FirstTag;
    keys.type2Separator = OvKeyDefaults::firmwareType2Separator;
    keys.type2SecondTag = OvKeyDefaults::firmwareType2SecondTag;
    keys.type2ThirdTag = OvKeyDefaults::firmwareType2ThirdTag;
    keys.type2ControlUnit = OvKeyDefaults::firmwareType2ControlUnit;
    keys.type2ClosingPiece = OvKeyDefaults::firmwareType2ClosingPiece;
    keys.type2FillStep = OvKeyDefaults::firmwareType2FillStep;
    keys.modelWordPx420 = OvKeyDefaults::firmwareModelWordPx420;
    keys.modelWordTelmoOne = OvKeyDefaults::firmwareModelWordTelmoOne;
    return keys;
}

std::mutex& keysLock() {
    static std::mutex lock;
    return lock;
}

Keys& current() {
    static Keys keys = defaults();
    return keys;
}

bool isPrintable(char16_t unit) {
    return unit >= u' ' && unit <= u'~';
}

bool isVisible(char16_t unit) {
    return unit > u' ' && unit <= u'~';
}

bool isLetter(char16_t unit) {
    return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
}

// The text has the length and every unit passes the test.
bool hasForm(const OvString& text, std::uint32_t length, bool (*unitFits)(char16_t)) {
    const std::u16string_view units = text.view();
    return text.length() == length && std::all_of(units.begin(), units.end(), unitFits);
}

struct piece {
    const OvString& text;
    std::uint32_t length;
    bool (*unitFits)(char16_t);
};

bool isWellFormed(const Keys& keys) {
    const std::initializer_list<piece> pieces = {
        {keys.fallbackMissingInputs, 46, isVisible},
        {keys.fallbackOtherType, 37, isVisible},
        {keys.type1Head, 7, isPrintable},
        {keys.type1Tail, 22, isPrintable},
        {keys.type2FirstTag, 4, isPrintable},
        {keys.type2Separator, 1, isPrintable},
        {keys.type2SecondTag, 4, isPrintable},
        {keys.type2ThirdTag, 3, isPrintable},
        {keys.type2ClosingPiece, 1, isPrintable},
        {keys.modelWordPx420, 5, isPrintable},
        {keys.modelWordTelmoOne, 8, isLetter},
    };
    return std::all_of(pieces.begin(), pieces.end(),
                       [](const piece& p) { return hasForm(p.text, p.length, p.unitFits); }) &&
           keys.type2ControlUnit < controlUnitLimit && keys.type2FillStep > 0;
}

} // namespace

Keys get() {
    const std::lock_guard<std::mutex> guard(keysLock());
    return current();
}

void set(const Keys& keys) {
    if (!isWellFormed(keys)) {
        OvException::Throw(u"Firmware key pieces do not have their lengths and forms");
    }
    const std::lock_guard<std::mutex> guard(keysLock());
    current() = keys;
}

void reset() {
    const std::lock_guard<std::mutex> guard(keysLock());
    current() = defaults();
}

} // namespace firmwareKeys
