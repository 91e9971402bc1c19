#pragma once
// The application's main form, for the helpers that place things over it; null when there is
// no application object of the layer or it has no main form.

#include "platform/ui/Application.h"

inline ui::Form* ovMainFormGet() {
    const ui::Application* application = ui::Application::instanceGet();
    return application != nullptr ? application->mainFormGet() : nullptr;
}
