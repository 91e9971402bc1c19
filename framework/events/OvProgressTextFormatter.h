#pragma once
// The progress text formatter of a task: nothing, a static service [class name, name of a
// class method] or a reflected object [object, method name]. The method takes the task and
// returns its progress text. The method is checked when the formatter is set; a class or
// object that loses it later fails only when a text is asked for. No lock: the task's.

#include "framework/core/OvString.h"
#include "framework/reflection/OvVariant.h"

class OvProgressTextFormatter {
public:
    // Checks and keeps the formatter; a refused one leaves the current formatter in place.
    void set(const OvVariant& formatter);
    bool isEmpty() const;
    // The method's answer for the task, as text.
    OvString textGet(const OvVariant& task) const;

private:
    OvVariant formatter_;
    bool isService_ = false;
};
