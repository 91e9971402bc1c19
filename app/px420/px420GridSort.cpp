#include "app/px420/px420GridSort.h"

#include "app/data/valuetexts/px420GridCompare.h"
#include "platform/ui/GridData.h"

#include <utility>

void px420GridSortInstall(ui::GridData& rows, std::function<dateTimeFormats()> shownFormats) {
    rows.onSortKeyGet = [shownFormats = std::move(shownFormats)](int column) -> ui::SortKey {
        return [column, formats = shownFormats()](std::u16string_view text) {
            return px420GridTextKey(column, formats, text);
        };
    };
}
