#pragma once

// The chart of a child's sessions: right and wrong answers as bars and the session's score as a
// line, one category per session, oldest on the left. Shown in the window and drawn for print.

#include <QString>

#include "child_report.h"

class QChart;

namespace report {

// At most this many sessions, the latest, so that the labels stay readable.
inline constexpr int ChartSessions = 30;

// "12 Dec 2026 14:05", local time.
QString SessionTime(int64_t start);

// A new chart; the caller owns it (a QChartView takes it over).
QChart* NewSessionChart(const ChildReport& child);

}  // namespace report
