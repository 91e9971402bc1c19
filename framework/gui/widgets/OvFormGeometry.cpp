#include "framework/gui/widgets/OvCoreGuiUtilities.h"
#include "framework/gui/widgets/OvScreenFit.h"

#include "framework/streams/OvStreamContextScope.h"
#include "platform/ui/Form.h"

namespace OvCoreGuiUtilities {

namespace {

bool isEmptyValue(const OvVariant& value) {
    return value.typeGet() == OvVariant::VAR_EMPTY ||
           (value.typeGet() == OvVariant::VAR_OBJECT && value.asObject().isNull());
}

// The stored number of the key; the given one when the key is absent.
int storedOr(const OvStreamIntfPtr& stream, const char16_t* key, int current) {
    const OvVariant value = stream->valueRead(key, OvVariant::nullGet());
    return isEmptyValue(value) ? current : value.asLong();
}

// Only the maximised state counts besides the normal one: any other number, damaged or foreign,
// restores as the normal state. A minimised one too: a form restored minimised would start with
// nothing on the screen, and a window manager may keep it so.
ui::WindowState windowStateOf(std::int32_t stored) {
    switch (stored) {
    case 2:
        return ui::WindowState::Maximized;
    default:
        return ui::WindowState::Normal;
    }
}

} // namespace

void formGeometryRestore(ui::Form& form, const OvStreamIntfPtr& stream, const OvString& section) {
    const OvStreamContextOpenExistingScope scope(stream, section);
    if (!scope.opened) {
        return;
    }
    const QRect current = form.geometry();
    const int left = storedOr(stream, u"LEFT", current.x());
    const int top = storedOr(stream, u"TOP", current.y());
    const int width = storedOr(stream, u"WIDTH", current.width());
    const int height = storedOr(stream, u"HEIGHT", current.height());
    form.setGeometry(ovScreenFit(QRect(left, top, width, height)));
    form.windowStateSet(windowStateOf(stream->valueRead(u"STATE", OvVariant(0)).asLong()));
}

void formGeometrySave(const ui::Form& form, const OvStreamIntfPtr& stream,
                      const OvString& section) {
    const OvStreamContextOpenCreateScope scope(stream, section);
    if (stream.isNull()) {
        return;
    }
    stream->valueWrite(u"STATE", OvVariant(static_cast<int>(form.windowStateGet())));
    // A maximised or minimised window's bounds are the ones it goes back to, which its restore
    // sets before it gives it its state again.
    const QRect bounds = form.normalBoundsGet();
    stream->valueWrite(u"LEFT", OvVariant(bounds.x()));
    stream->valueWrite(u"TOP", OvVariant(bounds.y()));
    stream->valueWrite(u"WIDTH", OvVariant(bounds.width()));
    stream->valueWrite(u"HEIGHT", OvVariant(bounds.height()));
}

} // namespace OvCoreGuiUtilities
