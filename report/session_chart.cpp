#include "session_chart.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>
#include <algorithm>

namespace report {

namespace {

constexpr int MostSteps = 5;
// The days under the times leave the year to the title.
const QString DayFormat = QStringLiteral("d MMM");
// Room a label needs beside its text on the session axis, in its pixels: the margins of its
// text item and the space the axis keeps between labels.
constexpr int LabelGap = 24;
constexpr qreal ScoreMarkSize = 9;  // a lone session's score is a mark, not a dot

QDateTime LocalTime(int64_t start) {
    return QDateTime::fromSecsSinceEpoch(start);
}

QValueAxis* CountAxis(const QString& title, int most) {
    const IntegerScale scale = IntegerScaleFor(most);
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setRange(0, scale.top);
    axis->setTickCount(scale.top / scale.step + 1);
    axis->setMinorTickCount(0);
    axis->setLabelFormat(QStringLiteral("%d"));
    return axis;
}

// "Sessions on 13 Dec 2026", "Sessions from 13 Dec 2026 to 2 Jan 2027": the years the labels
// leave out.
QString Title(const std::vector<SessionSummary>& shown) {
    if (shown.empty()) {
        return QCoreApplication::translate("Report", "Sessions");
    }
    const QString format = QStringLiteral("d MMM yyyy");
    const QString first = QLocale().toString(LocalTime(shown.front().start), format);
    const QString last = QLocale().toString(LocalTime(shown.back().start), format);
    return first == last
               ? QCoreApplication::translate("Report", "Sessions on %1").arg(first)
               : QCoreApplication::translate("Report", "Sessions from %1 to %2").arg(first, last);
}

// A worksheet correction's session stands on a band as high as the count axis; none when no
// session shown is one.
QAreaSeries* WorksheetBand(const std::vector<SessionSummary>& shown, qreal height) {
    if (std::none_of(shown.begin(), shown.end(), [](const auto& s) { return s.mode == 'P'; })) {
        return nullptr;
    }
    auto* edge = new QLineSeries;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const qreal y = shown[i].mode == 'P' ? height : 0;
        const auto x = static_cast<qreal>(i);
        edge->append(x - 0.5, y);
        edge->append(x + 0.5, y);
    }
    auto* band = new QAreaSeries(edge);
    edge->setParent(band);  // an area series does not own its edge
    band->setName(QCoreApplication::translate("Report", "Worksheet correction"));
    const QColor sand(0xf3, 0xe6, 0xb4);
    band->setColor(sand);
    band->setBorderColor(sand);
    return band;
}

// The days under the sessions' times, each under its own sessions, a line between two days.
QCategoryAxis* DayAxis(const std::vector<SessionSummary>& shown) {
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    axis->setRange(-0.5, static_cast<qreal>(shown.size()) - 0.5);
    axis->setStartValue(-0.5);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const QDate day = LocalTime(shown[i].start).date();
        if (i + 1 == shown.size() || LocalTime(shown[i + 1].start).date() != day) {
            axis->append(QLocale().toString(day, DayFormat), static_cast<qreal>(i) + 0.5);
        }
    }
    return axis;
}

// Whether the session `i` began in the same time unit (a minute, a second) as a neighbour.
bool SharesWithANeighbour(const std::vector<SessionSummary>& sessions, std::size_t i, int unit) {
    const auto at = [&](std::size_t k) { return sessions[k].start / unit; };
    return (i > 0 && at(i - 1) == at(i)) || (i + 1 < sessions.size() && at(i + 1) == at(i));
}

}  // namespace

QString SessionTime(int64_t start) {
    return QLocale().toString(LocalTime(start), QStringLiteral("d MMM yyyy hh:mm"));
}

QString VisibleLabel(const QString& label) {
    return label.left(label.indexOf(QStringLiteral("<!--")))
        .replace(QStringLiteral("<br>"), QStringLiteral("\n"));
}

QStringList SessionLabels(const std::vector<SessionSummary>& sessions) {
    QStringList labels;
    for (std::size_t i = 0; i < sessions.size(); ++i) {
        const bool sameMinute = SharesWithANeighbour(sessions, i, 60);
        QString label =
            LocalTime(sessions[i].start)
                .toString(sameMinute ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm"));
        if (SharesWithANeighbour(sessions, i, 1)) {  // both programs opened at once
            label += QStringLiteral("<br>") + QString::fromStdString(sessions[i].program);
        }
        // The axis takes each label once; the same time on another day (the day axis below
        // tells them apart) gets an unseen mark of its own.
        labels << (labels.contains(label) ? label + QStringLiteral("<!--%1-->").arg(i) : label);
    }
    return labels;
}

IntegerScale IntegerScaleFor(int most) {
    most = std::max(most, 0);
    for (int power = 1;; power *= 10) {
        for (const int factor : {1, 2, 5}) {
            const int step = factor * power;
            const int steps = most / step + 1;
            if (steps <= MostSteps) {
                return {steps * step, step};
            }
        }
    }
}

std::vector<SessionSummary> LatestSessions(const ChildReport& child, int count) {
    const std::size_t shown = static_cast<std::size_t>(std::clamp(count, 1, ChartSessions));
    const std::size_t first = child.sessions.size() > shown ? child.sessions.size() - shown : 0;
    return {child.sessions.begin() + static_cast<std::ptrdiff_t>(first), child.sessions.end()};
}

int SessionsThatFit(const ChildReport& child, qreal plotWidth, const QFont& labelFont) {
    const QFontMetricsF metrics(labelFont);
    for (int count = ChartSessions; count > 1; --count) {
        const std::vector<SessionSummary> shown = LatestSessions(child, count);
        qreal widest = metrics.horizontalAdvance(QStringLiteral("30 May"));
        for (const QString& label : SessionLabels(shown)) {
            for (const QString& line : VisibleLabel(label).split(QChar(u'\n'))) {
                widest = std::max(widest, metrics.horizontalAdvance(line));
            }
        }
        if (static_cast<qreal>(shown.size()) * (widest + LabelGap) <= plotWidth) {
            return count;
        }
    }
    return 1;
}

QChart* NewSessionChart(const ChildReport& child, int sessions) {
    const std::vector<SessionSummary> shown = LatestSessions(child, sessions);

    auto* chart = new QChart;
    chart->setTitle(Title(shown));
    chart->legend()->setAlignment(Qt::AlignBottom);

    auto* right = new QBarSet(QCoreApplication::translate("Report", "Right"));
    right->setColor(QColor(0x2e, 0x9e, 0x4a));
    auto* wrong = new QBarSet(QCoreApplication::translate("Report", "Wrong"));
    wrong->setColor(QColor(0xd0, 0x3c, 0x32));
    auto* score = new QLineSeries;
    score->setName(QCoreApplication::translate("Report", "Score"));
    score->setColor(QColor(0x24, 0x5c, 0xb8));
    score->setPointsVisible(true);
    score->setMarkerSize(ScoreMarkSize);
    int most = 0;
    int topScore = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const SessionSummary& s = shown[i];
        *right << s.right;
        *wrong << s.wrong;
        score->append(static_cast<qreal>(i), s.score);
        most = std::max({most, s.right, s.wrong});
        topScore = std::max(topScore, s.score);
    }
    QValueAxis* countAxis = CountAxis(QCoreApplication::translate("Report", "Answers"), most);
    auto* bars = new QBarSeries;
    bars->append(right);
    bars->append(wrong);

    // Drawn in the order added: a worksheet's band behind the bars, the score over them.
    QAreaSeries* worksheets = WorksheetBand(shown, countAxis->max());
    if (worksheets != nullptr) {
        chart->addSeries(worksheets);
    }
    chart->addSeries(bars);
    chart->addSeries(score);

    auto* sessionAxis = new QBarCategoryAxis;
    sessionAxis->append(SessionLabels(shown));
    chart->addAxis(sessionAxis, Qt::AlignBottom);
    QCategoryAxis* dayAxis = DayAxis(shown);
    chart->addAxis(dayAxis, Qt::AlignBottom);
    chart->addAxis(countAxis, Qt::AlignLeft);
    QValueAxis* scoreAxis = CountAxis(QCoreApplication::translate("Report", "Score"), topScore);
    scoreAxis->setGridLineVisible(false);  // the count axis draws the grid
    chart->addAxis(scoreAxis, Qt::AlignRight);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(sessionAxis);
        series->attachAxis(dayAxis);
        series->attachAxis(series == score ? scoreAxis : countAxis);
    }
    return chart;
}

int ShownSessions(const QChart& chart) {
    const auto axes = chart.axes(Qt::Horizontal);
    const auto* sessions = axes.isEmpty() ? nullptr : qobject_cast<QBarCategoryAxis*>(axes[0]);
    return sessions != nullptr ? static_cast<int>(sessions->count()) : 0;
}

int SessionsThatFit(const ChildReport& child, const QChart& chart) {
    const auto axes = chart.axes(Qt::Horizontal);
    if (axes.isEmpty()) {
        return ChartSessions;
    }
    return SessionsThatFit(child, chart.plotArea().width(), axes[0]->labelsFont());
}

QChart* NewFittedSessionChart(const ChildReport& child, QSizeF size) {
    QChart* chart = NewSessionChart(child);
    chart->resize(size);
    chart->layout()->activate();
    const int fit = SessionsThatFit(child, *chart);
    if (fit >= ShownSessions(*chart)) {
        return chart;
    }
    delete chart;
    chart = NewSessionChart(child, fit);
    chart->resize(size);
    return chart;
}

}  // namespace report
