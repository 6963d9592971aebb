#include "session_chart_view.h"

#include <QChart>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "session_chart.h"

namespace report {

SessionChartView::SessionChartView(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
}

void SessionChartView::Show(const ChildReport* child) {
    child_.reset();
    if (child == nullptr) {
        Replace(new QChart);
        return;
    }
    child_ = *child;
    // Not yet on screen, the view has no size of its own: its first resize fits the chart.
    Replace(isVisible() ? NewFittedSessionChart(*child_, size()) : NewSessionChart(*child_));
    // Laid out in the view, the chart may find its plot area other than it was alone.
    QTimer::singleShot(0, this, &SessionChartView::Refit);
}

void SessionChartView::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    // The chart is laid out at its new size once the event is done.
    QTimer::singleShot(0, this, &SessionChartView::Refit);
}

void SessionChartView::Refit() {
    if (!child_) {
        return;
    }
    const int fit =
        std::min(SessionsThatFit(*child_, *chart()), static_cast<int>(child_->sessions.size()));
    if (fit != ShownSessions(*chart())) {
        Replace(NewSessionChart(*child_, fit));
    }
}

void SessionChartView::Replace(QChart* chart) {
    // The view gives up the chart it is handed a replacement for.
    const std::unique_ptr<QChart> old(this->chart());
    setChart(chart);
}

}  // namespace report
