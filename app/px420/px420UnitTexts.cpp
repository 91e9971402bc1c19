#include "app/px420/px420UnitTexts.h"

#include "framework/gui/OvStringI18n.h"

namespace {

// Never cached, so that each call answers in the language current at that moment.
OvString translated(const char16_t* source) {
    return OvStringI18n::instanceGet().translationGet(source, OvString::null());
}

} // namespace

OvString secondsUnitText() {
    return translated(u"sec");
}

OvString becquerelNameText() {
    return translated(u"Becquerel");
}

OvString bqUnitText() {
    return translated(u"Bq");
}

OvString picoNameText() {
    return translated(u"pico");
}

OvString picoPrefixText() {
    return translated(u"p");
}

OvString curieNameText() {
    return translated(u"Curie");
}

OvString ciUnitText() {
    return translated(u"Ci");
}

OvString celsiusNameText() {
    return translated(u"Celsius");
}

OvString fahrenheitNameText() {
    return translated(u"Fahrenheit");
}
