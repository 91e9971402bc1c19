#pragma once
// A picture container filled from the pictures compiled in at :/pictures/<container>/<item>.svg.
//
//   img_ = pictureContainerMake(this, "img_", {"start", "stop"});

#include <initializer_list>

class QObject;

namespace ui {
class BitmapContainer;
} // namespace ui

ui::BitmapContainer* pictureContainerMake(QObject* owner, const char* name,
                                          std::initializer_list<const char*> items);
