// The advanced settings' screens panel: the preview of the screen under the pointer, and the
// right-click menu that checks or clears every screen.

#include "app/px420/TFrmPX420AdvStngs.h"

#include "app/px420/px420DisplayScreens.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/BitmapContainer.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Screen.h"

#include <QCheckBox>

#include <algorithm>

void TFrmPX420AdvStngs::screenEventsBind() {
    for (QCheckBox* box : cbShowScreens_) {
        ui::MouseEvents* events = ui::mouseEvents(box);
        events->onMouseEnter = [this, box] { screenPreviewShow(box); };
        events->onMouseLeave = [this] { screenPreviewClear(); };
        events->onMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers, double,
                                     double) { onScreenSelectorMouseClicked(button); };
    }
}

void TFrmPX420AdvStngs::screenPreviewShow(QObject* sender) {
    const auto found = std::find(cbShowScreens_.begin(), cbShowScreens_.end(), sender);
    // No picture bears the name "null": any other sender empties the preview.
    const char* name =
        found != cbShowScreens_.end()
            ? px420DisplayScreens[static_cast<std::size_t>(found - cbShowScreens_.begin())]
                  .previewName
            : "null";
    bmStngsScreensPreview_->pictureSet(imgScreensPreview_->find(QString::fromLatin1(name)));
}

void TFrmPX420AdvStngs::screenPreviewClear() {
    screenPreviewShow(nullptr);
}

void TFrmPX420AdvStngs::onScreenSelectorMouseClicked(Qt::MouseButton button) {
    if (button != Qt::RightButton) {
        return;
    }
    const QPoint at = ui::Screen::mousePos();
    menuScreens_->popup(at.x(), at.y());
}

void TFrmPX420AdvStngs::screensCheckAll(bool state) {
    for (QCheckBox* box : cbShowScreens_) {
        box->setChecked(state);
    }
}
