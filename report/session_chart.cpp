#include "session_chart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QDateTime>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

namespace report {

QString SessionTime(int64_t start) {
    return QDateTime::fromSecsSinceEpoch(start).toString(QStringLiteral("d MMM yyyy hh:mm"));
}

QChart* NewSessionChart(const ChildReport& child) {
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Sessions"));
    chart->legend()->setAlignment(Qt::AlignBottom);

    auto* right = new QBarSet(QStringLiteral("Right"));
    right->setColor(QColor(0x2e, 0x9e, 0x4a));
    auto* wrong = new QBarSet(QStringLiteral("Wrong"));
    wrong->setColor(QColor(0xd0, 0x3c, 0x32));
    auto* bars = new QBarSeries;
    bars->append(right);
    bars->append(wrong);
    auto* score = new QLineSeries;
    score->setName(QStringLiteral("Score"));
    score->setPointsVisible(true);
    score->setColor(QColor(0x24, 0x5c, 0xb8));

    const auto& sessions = child.sessions;
    const std::size_t first = sessions.size() > ChartSessions ? sessions.size() - ChartSessions : 0;
    QStringList categories;
    int most = 1;
    int topScore = 1;
    for (std::size_t i = first; i < sessions.size(); ++i) {
        const SessionSummary& s = sessions[i];
        // The category axis needs distinct labels; two windows may open in one minute.
        QString label = SessionTime(s.start);
        for (int n = 2; categories.contains(label); ++n) {
            label = SessionTime(s.start) + QStringLiteral(" #%1").arg(n);
        }
        categories << label;
        *right << s.right;
        *wrong << s.wrong;
        score->append(static_cast<qreal>(i - first), s.score);
        most = std::max({most, s.right, s.wrong});
        topScore = std::max(topScore, s.score);
    }
    chart->addSeries(bars);
    chart->addSeries(score);

    auto* sessionAxis = new QBarCategoryAxis;
    sessionAxis->append(categories);
    sessionAxis->setLabelsAngle(categories.size() > 6 ? -60 : 0);
    chart->addAxis(sessionAxis, Qt::AlignBottom);
    bars->attachAxis(sessionAxis);
    score->attachAxis(sessionAxis);

    auto* countAxis = new QValueAxis;
    countAxis->setTitleText(QStringLiteral("Answers"));
    countAxis->setRange(0, most);
    countAxis->setLabelFormat(QStringLiteral("%d"));
    countAxis->applyNiceNumbers();
    chart->addAxis(countAxis, Qt::AlignLeft);
    bars->attachAxis(countAxis);

    auto* scoreAxis = new QValueAxis;
    scoreAxis->setTitleText(QStringLiteral("Score"));
    scoreAxis->setRange(0, topScore);
    scoreAxis->setLabelFormat(QStringLiteral("%d"));
    scoreAxis->applyNiceNumbers();
    chart->addAxis(scoreAxis, Qt::AlignRight);
    score->attachAxis(scoreAxis);
    return chart;
}

}  // namespace report
