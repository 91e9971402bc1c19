#include "app/shell/TDmResources.h"

TDmResources* DmResources = nullptr;

TDmResources::TDmResources(QObject* owner) : ui::DataModule(owner) {
    formBuild();
    DmResources = this;
}

TDmResources::~TDmResources() {
    if (DmResources == this) {
        DmResources = nullptr;
    }
}
