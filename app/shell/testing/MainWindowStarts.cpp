#include "app/shell/testing/MainWindowStarts.h"

#include "app/shell/settingsFileOpen.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "platform/ui/UiString.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QScrollArea>

#include <filesystem>
#include <utility>

namespace shelltest {

PanelScreen::PanelScreen(QWidget* parent, int contentWidth, int panel, int height)
    : deviceScreen(parent), panel_(panel) {
    if (panel_ > 0) {
        FrmMain->widthGrow(panel_);
    }
    setMinimumSize(contentWidth + panel_, height);
}

PanelScreen::~PanelScreen() {
    if (panel_ > 0) {
        FrmMain->widthShrink(panel_);
    }
}

ScreensMade::ScreensMade(deviceFamily family, deviceScreenMaker maker) : family_(family) {
    deviceScreenMakerSet(family_, std::move(maker));
}

ScreensMade::~ScreensMade() {
    deviceScreenMakerSet(family_, {});
}

PanelScreens::PanelScreens(int contentWidth, int panel, int height)
    : made_(deviceFamily::px420, [=](QWidget* parent, OvRpcMasterIntfPtr*, screenMode) -> deviceScreen* {
          return new PanelScreen(parent, contentWidth, panel, height);
      }) {}

MainWindowStarts::MainWindowStarts() {
    std::filesystem::create_directories(folder_.settingsFolder());
    OvI18nManager::translationSearchPathsSet({OvString::fromUtf8(TELMOLAB_CATALOGUES)});
}

OvString MainWindowStarts::file() const {
    return OvString::fromUtf8((folder_.settingsFolder() / "appSettings.xml").string());
}

void MainWindowStarts::sectionWrite(const char16_t* section,
                                    const std::function<void(const OvStreamIntfPtr&)>& write) const {
    const OvStreamIntfPtr stream = settingsFileOpen(file());
    ASSERT_TRUE(stream->contextOpenCreate(section));
    write(stream);
}

OvVariant MainWindowStarts::valueRead(const char16_t* section, const char16_t* key) const {
    const OvStreamIntfPtr stream = settingsFileOpen(file());
    if (!stream->contextOpenExisting(section)) {
        return OvVariant();
    }
    return stream->valueRead(key, OvVariant());
}

void MainWindowStarts::placeWrite(const QRect& inside) const {
    sectionWrite(u"MainForm", [&](const OvStreamIntfPtr& stream) {
        stream->valueWrite(u"STATE", OvVariant(0));
        stream->valueWrite(u"LEFT", OvVariant(inside.x()));
        stream->valueWrite(u"TOP", OvVariant(inside.y()));
        stream->valueWrite(u"WIDTH", OvVariant(inside.width()));
        stream->valueWrite(u"HEIGHT", OvVariant(inside.height()));
    });
}

QRect MainWindowStarts::placeRead() const {
    const auto number = [this](const char16_t* key) { return valueRead(u"MainForm", key).asLong(); };
    return {number(u"LEFT"), number(u"TOP"), number(u"WIDTH"), number(u"HEIGHT")};
}

void MainWindowStarts::windowRun(const std::function<void(TFrmMain&)>& whileOpen) {
    auto* window = new TFrmMain(&module_);
    if (whileOpen) {
        whileOpen(*window);
    }
    window->close();
    delete window;
}

ShownPlace MainWindowStarts::shownStart(const std::function<void(TFrmMain&)>& whileShown) {
    return shownAfter([](TFrmMain& window) { return window.deviceFrameCreate(deviceFamily::px420, screenMode::dataFile); },
                      whileShown);
}

ShownPlace MainWindowStarts::shownStartWith(const OvString& dataFile, const std::function<void(TFrmMain&)>& whileShown) {
    return shownAfter(
        [&](TFrmMain& window) {
            window.argumentsSet({QStringLiteral("telmolab"), ui::qt(dataFile)});
            return window.commandLineFileOpen();
        },
        whileShown);
}

ShownPlace MainWindowStarts::shownAfter(const std::function<bool(TFrmMain&)>& open,
                                        const std::function<void(TFrmMain&)>& whileShown) {
    ShownPlace shown;
    windowRun([&](TFrmMain& window) {
        FrmMain = &window;
        EXPECT_TRUE(open(window));
        window.show();
        uitest::settle();
        const auto* box = window.findChild<QScrollArea*>();
        shown = {window.geometry(), window.frameGeometry(), box != nullptr ? box->viewport()->size() : window.size()};
        if (whileShown) {
            whileShown(window);
        }
    });
    FrmMain = nullptr;
    return shown;
}

} // namespace shelltest
