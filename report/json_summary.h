#pragma once

// `zotal-report --summary --json`: one object per child and program the child worked in, for
// scripts and other tools of a school:
//
//   [{"child": "Ann", "class": "4b", "program": "ZOSUBH", "procedure": "smaller-from-larger",
//     "state": "confirmed", "evidence": {"answers": 20, "wrong": 13, "reproduced": 13,
//     "contradicted": 0, "sheetProblems": 12, "sheetTelling": 9, "sheetFollowing": 9}}]
//
// "procedure" is null where no procedure goes with the state; "class" is "" without one. Names
// are UTF-8, escaped only where JSON requires it.

#include <string>
#include <vector>

#include "child_report.h"

namespace report {

// The array, one object a line, and a line feed at the end ("[]" without children).
std::string SummaryJson(const std::vector<ChildReport>& reports);

// `text` as a JSON string, quotes included.
std::string JsonString(const std::string& text);

}  // namespace report
