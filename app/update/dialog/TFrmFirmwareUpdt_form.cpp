// The designed state of the firmware dialog: client area 480 x 320 on a white ground, from top
// to bottom the two offer texts, the release notes, the progress row and the buttons ("Skip
// this version" at the left, "Remind me later" and "Update" at the right). The offer texts hold
// samples that every offer replaces. The memo needs no empty context menu: it has none.

#include "app/update/dialog/TFrmFirmwareUpdt.h"

#include "app/update/dialog/TFrmFirmwareUpdtModal.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Make.h"
#include "platform/ui/Memo.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiString.h"

#include <QLabel>
#include <QLayout>
#include <QProgressBar>

#include <algorithm>

using ui::Align;

namespace {

const QColor notesFrame(0xcb, 0xd5, 0xe1);

// The designed heights: the offer texts, the headline's and the sentence's shares of them, and the
// release notes, which give the two the lines they need beyond their shares.
constexpr int fwAboutHeight = 70;
constexpr int headlineHeight = 22;
constexpr int sentenceHeight = 40;
constexpr int releaseNotesHeight = 180;

// What the wrapped text needs beyond the label's designed height, at the label's width.
int heightBeyond(const QLabel& label, int designed) {
    return std::max(0, label.heightForWidth(label.width()) - designed);
}

// Docks the container's controls now, and theirs: a hidden form gets no resize events that
// would, and the notes are laid out for the memo's width before the dialog is first shown.
void dockedNow(QWidget* container) {
    container->layout()->setGeometry(container->rect());
    for (QObject* child : container->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control != nullptr && control->layout() != nullptr) {
            dockedNow(control);
        }
    }
}

} // namespace

void TFrmFirmwareUpdt::formBuild() {
    setObjectName(QStringLiteral("FrmFirmwareUpdt"));
    firmwareFormFrameSet(*this, 480, 320);
    captionSet(QStringLiteral("Firmware Update"));

    rColor_ = ui::make<ui::Rectangle>(this, "rColor_", {.align = Align::Client});
    rColor_->fillSet(Qt::white);
    rColor_->strokeSet(Qt::transparent, 0);
    ui::paddingSet(rColor_, {20, 0, 6, 0});

    layFwAbout_ = ui::make<ui::Layout>(
        rColor_, "layFwAbout_",
        {.align = Align::MostTop, .height = fwAboutHeight, .margins = {0, 4, 0, 0}});
    txtNewVersionAvailable_ = ui::text(layFwAbout_, "txtNewVersionAvailable_",
                                       {.align = Align::Top, .height = headlineHeight, .margins = {0, 0, 0, 8}});
    ui::fontSizeSet(txtNewVersionAvailable_, 15);
    txtNewVersionAvailable_->setWordWrap(true);
    QFont headline = txtNewVersionAvailable_->font();
    headline.setBold(true);
    txtNewVersionAvailable_->setFont(headline);
    txtNewVersionAvailable_->setText(QStringLiteral("A new firmware version of PX420 is available!"));
    txtAboutVersions_ = ui::text(layFwAbout_, "txtAboutVersions_", {.align = Align::Client});
    ui::fontSizeSet(txtAboutVersions_, 13);
    txtAboutVersions_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    txtAboutVersions_->setWordWrap(true);
    offerSentence_ =
        u"PX420 1.1 is now available (you have 1.0).\nWould you like to update it now?";
    txtAboutVersions_->setText(ui::qt(offerSentence_));

    layReleaseNotes_ = ui::make<ui::Layout>(
        rColor_, "layReleaseNotes_",
        {.align = Align::Top, .height = releaseNotesHeight, .margins = {0, 0, 0, 4}});
    lblReleaseNotes_ = ui::text(layReleaseNotes_, "lblReleaseNotes_", {.align = Align::Top, .height = 20});
    lblReleaseNotes_->setText(QStringLiteral("Release Notes:"));
    pnlReleaseNotes_ = ui::make<ui::Rectangle>(layReleaseNotes_, "pnlReleaseNotes_", {.align = Align::Client});
    pnlReleaseNotes_->strokeSet(notesFrame, 1);
    txtReleaseNotes_ =
        ui::make<ui::Memo>(pnlReleaseNotes_, "txtReleaseNotes_", {.align = Align::Client, .margins = {1, 1, 1, 1}});
    txtReleaseNotes_->setReadOnly(true);
    ui::fontSizeSet(txtReleaseNotes_, 13);

    layBtns_ = ui::make<ui::Layout>(rColor_, "layBtns_", {.align = Align::MostBottom, .height = 22, .margins = {0, 4, 0, 8}});
    btnSkip_ = ui::make<ui::Button>(layBtns_, "btnSkip_", {.align = Align::Left, .width = 130});
    btnSkip_->setText(QStringLiteral("Skip this version"));
    btnSkip_->onClick = [this] { btnSkip_Click(); };
    btnUpdate_ = ui::make<ui::Button>(layBtns_, "btnUpdate_", {.align = Align::Right, .width = 100, .margins = {15, 0, 0, 0}});
    btnUpdate_->setText(QStringLiteral("Update"));
    btnUpdate_->onClick = [this] { btnUpdate_Click(); };
    btnLater_ = ui::make<ui::Button>(layBtns_, "btnLater_", {.align = Align::Right, .width = 130});
    btnLater_->setText(QStringLiteral("Remind me later"));
    btnLater_->modalResultSet(ui::mrCancel);

    layUpdtProgress_ =
        ui::make<ui::Layout>(rColor_, "layUpdtProgress_", {.align = Align::Bottom, .height = 24, .margins = {0, 0, 0, 4}});
    lblProgress_ = ui::text(layUpdtProgress_, "lblProgress_", {.align = Align::Left, .width = 97, .margins = {0, 0, 6, 0}});
    lblProgress_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblProgress_->setText(QStringLiteral("Progress"));
    pb_ = ui::make<QProgressBar>(layUpdtProgress_, "pb_", {.align = Align::Client, .margins = {0, 1, 0, 1}});
    pb_->setOrientation(Qt::Horizontal);
    pb_->setTextVisible(false);

    timerPb_.intervalSet(10);
    timerPb_.enabledSet(false);
    timerPb_.onTimerSet([this] { timerPb_Timer(); });

    dockedNow(this);
}

void TFrmFirmwareUpdt::offerTextsFit() {
    const int headlineBeyond = heightBeyond(*txtNewVersionAvailable_, headlineHeight);
    ui::heightSet(txtNewVersionAvailable_, static_cast<float>(headlineHeight + headlineBeyond));
    const int beyond = headlineBeyond + heightBeyond(*txtAboutVersions_, sentenceHeight);
    ui::heightSet(layFwAbout_, static_cast<float>(fwAboutHeight + beyond));
    ui::heightSet(layReleaseNotes_, static_cast<float>(releaseNotesHeight - beyond));
}
