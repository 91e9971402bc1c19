#pragma once
// The pictures every form shares, handed out by item name from two containers: imgMenu_ (the
// menus' pictures) and img_ (the buttons' and views' pictures). It must exist before the first
// form that asks it; the program makes one, reachable through DmResources while it lives.
//
//   item->setIcon(DmResources->img_->find(chosen ? "verified" : "empty"));
//
// The pictures are SVG drawings compiled in at :/pictures/<container>/<item>.svg; the splash
// logo, the warning triangle and the program icon sit beside them in splash/ and icon/.

#include "platform/ui/BitmapContainer.h"
#include "platform/ui/DataModule.h"

#include <initializer_list>

class TDmResources : public ui::DataModule {
    Q_OBJECT

public:
    explicit TDmResources(QObject* owner = nullptr);
    ~TDmResources() override;
    TDmResources(const TDmResources&) = delete;
    TDmResources& operator=(const TDmResources&) = delete;

    ui::BitmapContainer* imgMenu_ = nullptr;
    ui::BitmapContainer* img_ = nullptr;

private:
    void formBuild();
};

// A container named as designed, holding the pictures compiled in at
// :/pictures/<name>/<item>.svg; a screen makes its own containers the same way.
ui::BitmapContainer* bitmapContainerMake(QObject* owner, const char* name, std::initializer_list<const char*> items);

// The living resources module, or null before it is made and after it is gone.
extern TDmResources* DmResources;
