#include "tools/examples/exampleSave.h"

#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"

#include <iostream>

bool exampleSave(const std::filesystem::path& file, const std::function<void()>& save) {
    std::filesystem::remove(file);
    const QString answer = QString::fromStdString(file.string());
    bool boxShown = false;
    ui::FileDialogScript previousDialogs = ui::fileDialogScriptSet([&](const ui::FileDialogRequest&) {
        return ui::FileDialogAnswer{true, answer, 1};
    });
    ui::BoxScript previousBoxes = ui::messageBoxScriptSet([&](const ui::BoxRequest& request) {
        std::cerr << file.string() << ": " << request.text.toStdString() << "\n";
        boxShown = true;
        return ui::idCancel;
    });
    save();
    ui::fileDialogScriptSet(std::move(previousDialogs));
    ui::messageBoxScriptSet(std::move(previousBoxes));
    return !boxShown && std::filesystem::is_regular_file(file);
}
