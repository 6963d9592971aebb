#pragma once

// The chart of a child's sessions: right and wrong answers as bars and the session's score as a
// line with a mark on each session, one category per session, oldest on the left; worksheet
// corrections stand on a shaded band. Shown in the window and drawn for print.

#include <QFont>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

#include "child_report.h"

class QChart;

namespace report {

// At most this many sessions, the latest, and fewer where their labels would not fit.
inline constexpr int ChartSessions = 30;

// "12 Dec 2026 14:05", local time.
QString SessionTime(int64_t start);

// The sessions' labels on the chart's axis, oldest first: the time ("05:10"), with the seconds
// where two sessions share a minute and the program under it where they share a second; an axis
// of days under it tells days apart. The axis takes each label once, so the same time on another
// day carries an unseen HTML comment.
QStringList SessionLabels(const std::vector<SessionSummary>& sessions);

// A label as it is seen, its lines apart by "\n".
QString VisibleLabel(const QString& label);

// A scale of whole numbers from 0 to `top` in steps of 1, 2 or 5 times a power of ten, at most
// five steps; `top` lies above `most`, so that a mark there stands clear of the edge.
struct IntegerScale {
    int top = 1;
    int step = 1;
};
IntegerScale IntegerScaleFor(int most);

// The child's latest `count` sessions (1 to ChartSessions).
std::vector<SessionSummary> LatestSessions(const ChildReport& child, int count);

// How many of the latest sessions a plot area this wide holds with their labels whole.
int SessionsThatFit(const ChildReport& child, qreal plotWidth, const QFont& labelFont);

// A new chart of the latest `sessions` sessions; the caller owns it (a QChartView takes it
// over).
QChart* NewSessionChart(const ChildReport& child, int sessions = ChartSessions);

// How many sessions `chart` shows, and how many of the child's it would hold at its size.
int ShownSessions(const QChart& chart);
int SessionsThatFit(const ChildReport& child, const QChart& chart);

// A new chart of `size` with as many of the latest sessions as fit it.
QChart* NewFittedSessionChart(const ChildReport& child, QSizeF size);

}  // namespace report
