#pragma once

// The class at a glance: one row per child and program, with the level, the sessions, the share
// of right answers and where the child stands. Children with a confirmed procedure come first,
// then those with a suspected one (the teacher's next checking worksheets), then the rest by
// their share of right answers, lowest first: who needs help heads the page.

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "child_report.h"

namespace report {

struct ClassRow {
    std::string child;
    std::string program;
    int level = 0;  // the latest
    int sessions = 0;
    int right = 0;
    int answered = 0;  // right and wrong
    zotal::DiagnosisState state = zotal::DiagnosisState::None;
    std::optional<zotal::Procedure> procedure;
};

// The rows in the page's order; equal rows by name, then program.
std::vector<ClassRow> ClassRows(const std::vector<ChildReport>& children);

// "73 %", or "-" without answers.
QString RightShareText(const ClassRow& row);

// The page as HTML: a heading and the table.
QString ClassPageHtml(const std::vector<ChildReport>& children);

}  // namespace report
