#pragma once

// Dates as the report's pages print them: the month named in the user's language (the default
// locale, which zotal-report sets to the language it speaks), "12 March 2024" in English.

#include <QDate>
#include <QString>

namespace report {

QString LongDate(QDate date);

}  // namespace report
