#pragma once

// The window's session chart: as many of the chosen child's latest sessions as its width holds
// with their labels whole, chosen again as the window is resized.

#include <QChartView>
#include <optional>

#include "child_report.h"

namespace report {

class SessionChartView final : public QChartView {
    Q_OBJECT

  public:
    explicit SessionChartView(QWidget* parent = nullptr);

    // The child's sessions (kept by the view), or none.
    void Show(const ChildReport* child);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Refit();
    void Replace(QChart* chart);

    std::optional<ChildReport> child_;
};

}  // namespace report
