#include "app/data/valuetexts/px420GridCompare.h"

#include "app/data/valuetexts/activityNumberText.h"
#include "app/data/valuetexts/dateTimeTexts.h"

std::uint64_t px420GridTextKey(std::int32_t column, dateTimeFormats formats, std::u16string_view text) {
    if (column == px420GridActivityColumn) {
        return valueTextKey(text);
    }
    if (column == px420GridDateTimeColumn) {
        return dateTimeTextKey(text, formats);
    }
    return 0;
}
