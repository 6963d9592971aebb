#include "shown_date.h"

#include <QCoreApplication>
#include <QLocale>

namespace report {

QString LongDate(QDate date) {
    //: The date's format as QLocale::toString takes it; the month is named in this language.
    return QLocale().toString(date, QCoreApplication::translate("Report", "d MMMM yyyy"));
}

}  // namespace report
