// A new date or time format chosen in the menu: every date and time text the screen shows is
// rewritten from the formats it was written in, without asking the instrument or the file
// again. The menu still holds the old formats as shown; the main window has the new ones.

#include "app/px420/TFramePX420.h"

#include "app/px420/px420DateTimeReformat.h"
#include "platform/ui/Chart.h"
#include "platform/ui/LiveGrid.h"
#include "platform/ui/UiString.h"

#include <QLabel>

void TFramePX420::onDateTimeFormatChanged() {
    const dateTimeFormats shown{dateTimeMenu_->shownDateFormat, dateTimeMenu_->shownTimeFormat};
    const dateTimeFormats chosen = userFormatsGet();
    for (QLabel* text : {txtDeviceDateTime_, txtLiveSince_}) {
        text->setText(ui::qt(px420DateTimeTextReformat(ui::ov(text->text()), shown, chosen)));
    }
    sinceTextWidthFit();
    session_.formats = chosen;
    session_.textsRefresh();
    seriesSelectorTextsRefresh();
    px420DateTimeViewsReformat(*dataGrid_->dataGet(), *chart_, shown, chosen);
    dateColumnFit();
}
