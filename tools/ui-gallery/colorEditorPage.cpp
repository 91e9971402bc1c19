// The gallery's page of the chart colour editor: the dialog over a series colour, compact and
// then full, as color-editor-less.png and color-editor-full.png.

#include "tools/ui-gallery/galleryPages.h"

#include "app/shell/TFrmChartColorEditor.h"

#include <QDir>
#include <QEventLoop>
#include <QTimer>

void colorEditorPage(const QDir& folder) {
    TFrmChartColorEditor editor;
    editor.titleSet(u"Dose rate");
    editor.colorSet(0xFF2E7D32);
    editor.show();
    for (const bool full : {false, true}) {
        editor.fullSet(full);
        // Until the window manager and the layout have taken the new width.
        QEventLoop settled;
        QTimer::singleShot(200, &settled, &QEventLoop::quit);
        settled.exec();
        editor.grab().save(folder.filePath(full ? QStringLiteral("color-editor-full.png") : QStringLiteral("color-editor-less.png")));
    }
}
