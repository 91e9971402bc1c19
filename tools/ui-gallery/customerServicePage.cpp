// The customer-service dialog as the menu command opens it: grabbed while its modal loop runs,
// then closed through its close box.

#include "tools/ui-gallery/galleryPages.h"

#include "app/shell/TDmMain.h"
#include "app/shell/TFrmCostumerService.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

void customerServicePage(const QDir& folder) {
    QTimer::singleShot(300, [&folder] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<TFrmCostumerService*>(window) != nullptr && window->isVisible()) {
                window->grab().save(folder.filePath(QStringLiteral("customer-service.png")));
                window->close();
            }
        }
    });
    DmMain->customerServiceShow();
}
