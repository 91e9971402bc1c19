#include "app/update/dialog/TFrmUpdtWrngMsg.h"

#include "app/update/dialog/TFrmFirmwareUpdtModal.h"
#include "platform/ui/Button.h"
#include "platform/ui/Rtti.h"
#include "platform/ui/UiString.h"

#include <QLabel>

TFrmUpdtWrngMsg::TFrmUpdtWrngMsg(QObject* owner) {
    if (owner != nullptr) {
        ui::own(owner, this);
    }
    formBuild();
    btn_->modalResultSet(ui::mrOk);
    btn_->setFocus();
}

TFrmUpdtWrngMsg::~TFrmUpdtWrngMsg() = default;

void TFrmUpdtWrngMsg::modalShow(const OvString& caption, const OvString& text, const OvString& buttonText) {
    captionSet(ui::qt(caption));
    btn_->setText(ui::qt(buttonText));
    txt_->setText(ui::qt(text));
    firmwareFormModalRun(*this);
}
