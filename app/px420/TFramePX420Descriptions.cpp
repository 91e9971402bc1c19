// The description of a series: typed in a row that opens under the series selector and stored
// in the session's series, from where the selector line and the data files take it.

#include "app/px420/TFramePX420.h"

#include "app/data/valuetexts/textUtilities.h"
#include "platform/ui/Action.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Placement.h"
#include "platform/ui/UiString.h"

void TFramePX420::descriptionEditingBind() {
    actBtnSerDescrEdit_->onExecute = [this] { actBtnSerDescrEdit_Execute(); };
    actBtnSaveSessionDescr_->onExecute = [this] { actBtnSaveSessionDescr_Execute(); };
    txtDescrEdit_->onKeyUp = [this](int& key, Qt::KeyboardModifiers) { txtDescrEdit_KeyUp(key); };
}

// Opening or closing the row leaves the typed text as it is. The opened row takes the keyboard:
// what the user types next is the description.
void TFramePX420::actBtnSerDescrEdit_Execute() {
    const bool open = laySerDescr_->isHidden();
    laySerDescr_->setVisible(open);
    ui::heightSet(layPersistSerSelector_, selectorBaseHeight_ + (open ? descrBlockHeight_ : 0));
    if (open) {
        txtDescrEdit_->setFocus();
    }
}

// An empty text, or blanks only, keeps the former description: one cannot be emptied here.
void TFramePX420::actBtnSaveSessionDescr_Execute() {
    const std::int32_t index = selectedSeriesGet();
    if (index >= 0) {
        OvString text = ui::ov(txtDescrEdit_->textGet());
        leadingBlanksTrim(text);
        if (!text.empty() && session_.seriesDescriptionSet(index, text)) {
            seriesSelectorTextsRefresh();
        }
    }
    laySerDescr_->hide();
    ui::heightSet(layPersistSerSelector_, selectorBaseHeight_);
}

// Enter stores, whatever the modifiers.
void TFramePX420::txtDescrEdit_KeyUp(int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        actBtnSaveSessionDescr_Execute();
    }
}
