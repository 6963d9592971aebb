#include "shown_date.h"

#include <QLocale>

namespace report {

QString LongDate(QDate date) {
    return QLocale().toString(date, QStringLiteral("d MMMM yyyy"));
}

}  // namespace report
