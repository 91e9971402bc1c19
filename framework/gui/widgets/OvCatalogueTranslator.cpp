#include "framework/gui/widgets/OvCatalogueTranslator.h"

#include "framework/gui/widgets/OvUiTranslated.h"
#include "platform/ui/UiString.h"

#include <utility>

OvCatalogueTranslator::OvCatalogueTranslator(std::string context, QObject* parent)
    : QTranslator(parent), context_(std::move(context)) {}

QString OvCatalogueTranslator::translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                                         int /*n*/) const {
    if (context == nullptr || sourceText == nullptr || context_ != context) {
        return {};
    }
    return ovUiTranslated(ui::ov(QString::fromUtf8(sourceText)));
}

bool OvCatalogueTranslator::isEmpty() const {
    return false;
}
