#pragma once
// Free helpers of the interface library over forms, texts and run-time lookups by name.
//
// Geometry: a form keeps its bounds and window state in a section of a settings stream under
// "LEFT", "TOP", "WIDTH", "HEIGHT" and "STATE" (32-bit integers; STATE 0 normal, 1 minimised,
// 2 maximised). A save writes STATE always and, unless minimised, the bounds of the normal
// state (those a maximised form goes back to), and removes nothing. A restore starts from the
// form's own bounds, takes the keys present, and fits the result onto an attached screen.
//
//   OvCoreGuiUtilities::formGeometryRestore(mainForm, settings, u"MainForm");
//   const qreal width = OvCoreGuiUtilities::fontTextRectGet(font, text, false, QRectF()).width();

#include "framework/core/OvString.h"
#include "framework/streams/OvStreamIntf.h"

#include <QFont>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QVariant>

class QObject;
class QWidget;

namespace ui {
class Form;
class Measure;
} // namespace ui

namespace OvCoreGuiUtilities {

// Nothing without a stream or without the section. A value that is no integer throws the
// variant's conversion error before anything is applied; a stream that cannot be read throws
// its own error.
void formGeometryRestore(ui::Form& form, const OvStreamIntfPtr& stream, const OvString& section);
// Nothing without a stream; a stream that cannot be written throws its own error.
void formGeometrySave(const ui::Form& form, const OvStreamIntfPtr& stream, const OvString& section);

// Centres the form by its position rule: over its owner form (OwnerFormCenter), over the main
// form (MainFormCenter, and OwnerFormCenter without owner), else on the screen, the area the
// panels leave on the primary screen; the offsets are halved with truncation toward zero.
// Other rules centre on an empty rectangle at the origin.
void formCenter(ui::Form& form);
// The same with the screen a rectangle of the given size at the origin.
void formCenter(ui::Form& form, const QSizeF& screenSize);
// The primary screen's size; (0, 0) without a screen.
QSizeF screenSizeGet();

// The rectangle the text needs, from the bounds' left and top to the text's right and bottom,
// joined with the bounds when those are not empty; with word wrap the text wraps within the
// bounds' width. An empty text, or no canvas, gives the bounds.
QRectF canvasTextRectGet(const ui::Measure* canvas, const OvString& text, bool wordWrap,
                         const QRectF& bounds);
// Measures on the shared measure, which keeps the font afterwards.
QRectF fontTextRectGet(const QFont& font, const OvString& text, bool wordWrap,
                       const QRectF& bounds);
// The same in the control's font.
QRectF controlTextRectGet(const QWidget& control, const OvString& text, bool wordWrap,
                          const QRectF& bounds);

// A new object made by the type's first invokable constructor taking as many arguments as
// given; null when none does. Arguments are converted to the constructor's parameter types;
// one that does not convert throws std::invalid_argument.
QObject* instanceCreate(const QMetaObject& type, const QVariantList& arguments);
// The declared or dynamic property of the name, without case; invalid when there is none.
QVariant propertyValueGet(const QObject& object, const OvString& name);
// Appends the components below the root whose "Action" is the action, depth first, each
// before what it owns.
void actionComponentsFind(const QObject& action, const QObject& root, QList<QObject*>& found);

} // namespace OvCoreGuiUtilities
