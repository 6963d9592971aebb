// The session chart as a teacher reads it: its axes, labels and series, and what is drawn.

#include "report/session_chart.h"

#include <gtest/gtest.h>

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QDateTime>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QValueAxis>
#include <memory>
#include <set>

#include "report/session_chart_view.h"

namespace {

using report::ChildReport;
using report::SessionSummary;

// Local times from 13 Dec 2026 on.
int64_t At(int day, int hour, int minute, int second = 0) {
    return QDateTime(QDate(2026, 12, 13).addDays(day), QTime(hour, minute, second))
        .toSecsSinceEpoch();
}
const int64_t Morning = At(0, 5, 0);

template <typename Axis>
Axis* AxisOf(const QChart& chart, Qt::Orientation orientation, Qt::Alignment side) {
    for (QAbstractAxis* axis : chart.axes(orientation)) {
        if (auto* found = qobject_cast<Axis*>(axis); found && axis->alignment() == side) {
            return found;
        }
    }
    return nullptr;
}

// The numbers a value axis writes, as "%d" writes them.
std::vector<std::string> ValueLabels(const QValueAxis& axis) {
    std::vector<std::string> labels;
    for (int k = 0; k < axis.tickCount(); ++k) {
        const qreal value = axis.min() + k * (axis.max() - axis.min()) / (axis.tickCount() - 1);
        EXPECT_DOUBLE_EQ(value, std::round(value)) << "a count between whole numbers";
        labels.push_back(std::to_string(static_cast<int>(std::lround(value))));
    }
    return labels;
}

QStringList Seen(const QStringList& labels) {
    QStringList seen;
    for (const QString& label : labels) {
        seen << report::VisibleLabel(label);
    }
    return seen;
}

// Counts and scores are whole numbers: each label a whole number written once, the top above
// the highest value, a handful of labels.
TEST(SessionChart, CountsAndScoresGetWholeNumbersEachWrittenOnce) {
    const struct {
        const char* name;
        int right;
        int score;
    } cases[] = {
        {"Nothing", 0, 0},     {"One", 1, 1},          {"Two", 2, 4},
        {"Five", 5, 25},       {"Seven", 7, 49},       {"Twelve", 12, 220},
        {"ThirtySix", 36, 36}, {"NinetyNine", 99, 99}, {"Hundreds", 250, 2500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChildReport child;
        child.sessions = {{.start = Morning,
                           .program = "ZOSUBH",
                           .right = c.right,
                           .wrong = 1,
                           .score = c.score}};
        const std::unique_ptr<QChart> chart(report::NewSessionChart(child));
        for (const auto& [side, most] :
             {std::pair{Qt::AlignLeft, std::max(c.right, 1)}, std::pair{Qt::AlignRight, c.score}}) {
            const auto* axis = AxisOf<QValueAxis>(*chart, Qt::Vertical, side);
            ASSERT_NE(axis, nullptr);
            const std::vector<std::string> labels = ValueLabels(*axis);
            EXPECT_EQ(std::set<std::string>(labels.begin(), labels.end()).size(), labels.size());
            EXPECT_GT(axis->max(), most);
            EXPECT_LE(labels.size(), 6u);
            EXPECT_EQ(axis->min(), 0);
        }
    }
}

// Several sessions on one day, two in one minute, two programs in one second: each under a
// label of its own, the day under its sessions' times, the year in the title.
TEST(SessionChart, SessionsOfOneDayAreToldApart) {
    ChildReport child;
    child.sessions = {
        {.start = At(0, 5, 0), .program = "ZOSUBH"},
        {.start = At(0, 5, 5), .program = "ZOSUBH"},
        {.start = At(0, 5, 10), .program = "ZOSUBH"},
        {.start = At(0, 10, 0), .program = "ZOSUBH"},
        {.start = At(1, 5, 0, 0), .program = "ZOSUBH"},
        {.start = At(1, 5, 0, 30), .program = "ZOSUBH"},
        {.start = At(1, 10, 0), .program = "ZOADDH"},
        {.start = At(1, 10, 0), .program = "ZOSUBH"},
        {.start = At(2, 5, 0), .program = "ZOSUBH"},
    };
    const std::unique_ptr<QChart> chart(report::NewSessionChart(child));
    auto* sessions = AxisOf<QBarCategoryAxis>(*chart, Qt::Horizontal, Qt::AlignBottom);
    ASSERT_NE(sessions, nullptr);
    EXPECT_EQ(Seen(sessions->categories()),
              (QStringList{"05:00", "05:05", "05:10", "10:00", "05:00:00", "05:00:30",
                           "10:00:00\nZOADDH", "10:00:00\nZOSUBH", "05:00"}));
    auto* days = AxisOf<QCategoryAxis>(*chart, Qt::Horizontal, Qt::AlignBottom);
    ASSERT_NE(days, nullptr);
    EXPECT_EQ(days->categoriesLabels(), (QStringList{"13 Dec", "14 Dec", "15 Dec"}));
    EXPECT_EQ(days->endValue(QStringLiteral("13 Dec")), 3.5);  // the first four sessions
    EXPECT_EQ(days->endValue(QStringLiteral("14 Dec")), 7.5);
    EXPECT_EQ(chart->title(), QStringLiteral("Sessions from 13 Dec 2026 to 15 Dec 2026"));
}

// The latest sessions, as many as fit the chart's width with their labels whole: never a label
// cut short.
TEST(SessionChart, ShowsTheLatestSessionsThatFitWithWholeLabels) {
    ChildReport child;
    for (int i = 0; i < report::ChartSessions + 5; ++i) {
        // Every third pair of sessions in one minute: their labels show the seconds.
        const int64_t start = Morning + 1800 * i - (i % 6 == 1 ? 1770 : 0);
        child.sessions.push_back({.start = start, .program = "ZOSUBH", .right = i});
    }
    const std::unique_ptr<QChart> all(report::NewSessionChart(child));
    EXPECT_EQ(report::ShownSessions(*all), report::ChartSessions);
    const auto* bars = qobject_cast<QBarSeries*>(all->series().at(0));
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->barSets().at(0)->at(0), 5);  // the oldest shown
    EXPECT_EQ(bars->barSets().at(0)->at(report::ChartSessions - 1), report::ChartSessions + 4);

    int wider = 0;
    for (const int width : {400, 640, 1000, 1920}) {
        SCOPED_TRACE(width);
        report::SessionChartView view;
        view.resize(width, 400);
        view.show();
        view.Show(&child);
        QCoreApplication::processEvents();
        const int shown = report::ShownSessions(*view.chart());
        EXPECT_GT(shown, wider);
        wider = shown;
        view.grab();  // laid out and drawn
        for (QGraphicsItem* item : view.scene()->items()) {
            if (const auto* text = dynamic_cast<QGraphicsTextItem*>(item)) {
                EXPECT_FALSE(text->toPlainText().contains(QStringLiteral("...")))
                    << text->toPlainText().toStdString();
            }
        }
    }
}

// One session alone is as plain to see as many: its bars and a score mark, not a dot.
TEST(SessionChart, OneSessionDrawsItsBarsAndAVisibleScoreMark) {
    ChildReport child;
    child.sessions = {{.start = Morning, .program = "ZOSUBH", .right = 1, .wrong = 0, .score = 1}};
    report::SessionChartView view;
    view.resize(800, 400);
    view.show();
    view.Show(&child);
    QCoreApplication::processEvents();
    const QImage drawn = view.grab().toImage();
    const auto pixels = [&drawn](QRgb colour) {
        int count = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                count += drawn.pixel(x, y) == colour ? 1 : 0;
            }
        }
        return count;
    };
    EXPECT_GT(pixels(qRgb(0x24, 0x5c, 0xb8)), 100) << "the score's mark";
    EXPECT_GT(pixels(qRgb(0x2e, 0x9e, 0x4a)), 1000) << "the right answers' bar";
}

// Worksheet corrections stand on a band of their own, named in the legend; no band without
// one.
TEST(SessionChart, MarksWorksheetCorrectionsAmongTheSessions) {
    ChildReport child;
    for (const char mode : {'T', 'P', 'D', 'P'}) {
        child.sessions.push_back(
            {.start = Morning + 3600 * static_cast<int64_t>(child.sessions.size()),
             .program = "ZOSUBH",
             .mode = mode,
             .right = 2});
    }
    std::unique_ptr<QChart> chart(report::NewSessionChart(child));
    QAreaSeries* band = nullptr;
    for (QAbstractSeries* series : chart->series()) {
        band = band != nullptr ? band : qobject_cast<QAreaSeries*>(series);
    }
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->name(), QStringLiteral("Worksheet correction"));
    const auto* counts = AxisOf<QValueAxis>(*chart, Qt::Vertical, Qt::AlignLeft);
    for (int session = 0; session < 4; ++session) {
        SCOPED_TRACE(session);
        const bool worksheet = session == 1 || session == 3;
        // The band's height over the middle of each session's place.
        const QList<QPointF> edge = band->upperSeries()->points();
        qreal height = 0;
        for (int k = 0; k + 1 < edge.size(); ++k) {
            if (edge[k].x() <= session && session <= edge[k + 1].x() &&
                edge[k].y() == edge[k + 1].y()) {
                height = edge[k].y();
            }
        }
        EXPECT_EQ(height, worksheet ? counts->max() : 0);
    }

    child.sessions[1].mode = 'T';
    child.sessions[3].mode = 'X';
    chart.reset(report::NewSessionChart(child));
    for (QAbstractSeries* series : chart->series()) {
        EXPECT_EQ(qobject_cast<QAreaSeries*>(series), nullptr);
    }
}

}  // namespace
