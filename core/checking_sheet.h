#pragma once

// The checking worksheet: twelve problems of one level, chosen so that a child's answers to them
// tell the procedures the drill answers point to apart, and the judging of those answers. It
// chooses and judges only: the report writes the sheet as the program's problem file and prints
// it, the programs take the answers in a worksheet correction, the history keeps them.
//
// Most problems are telling ones, on which the candidates and the right procedure give different
// answers (each pair at least three times where the level has such problems); a few are answered
// right by every candidate, so that a child who only slips scores well, picked among those with the
// most borrowing or carrying, where a procedure the detective does not know would still go wrong.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "buggy_procedures.h"
#include "column_work.h"
#include "detective.h"
#include "variant.h"

namespace zotal {

inline constexpr int CheckingSheetSize = 12;
inline constexpr int TimesToldApart = 3;  // each pair of the candidates and the right procedure

// The twelve problems in the order they are printed, for `candidates` (those that do not apply to
// the variant's operation are left out; none: twelve answered right by everyone) at `level` (moved
// into the variant's table): operands in the level's range and none 0, as on a worksheet, Top >=
// Bottom in subtraction, no problem twice, and where the level has enough, none on which a
// candidate gives an answer too long for the entry or none at all. `random` answers 0 to 32767,
// as the programs' random source does; the same answers choose the same sheet.
std::vector<ColumnProblem> ChooseCheckingSheet(std::span<const Procedure> candidates,
                                               const Variant& variant, int16_t level,
                                               const std::function<int()>& random);

// How a sheet's answers stand to one procedure.
struct SheetJudgement {
    Procedure procedure = Procedure::SmallerFromLarger;
    int answered = 0;  // typed answers to posed problems of the procedure's operation
    // Of them, the telling problems: those where the procedure gives a wrong answer a child can
    // type.
    int telling = 0;
    int following = 0;     // telling problems answered as the procedure gives
    int contradicted = 0;  // answers the procedure does not give, on any problem
};

// One judgement per procedure of `procedures`, in that order. Standard Test choices and problems
// never posed are left out.
std::vector<SheetJudgement> JudgeSheet(const std::vector<AnsweredProblem>& answers,
                                       std::span<const Procedure> procedures);

// The answers follow the procedure: on at least three of its telling problems and on most of
// them, and they contradict it on at most a third of the sheet. Slips of one answer in ten seldom
// reach that; a procedure the child does not follow, but that goes wrong where the child's does,
// is contradicted on the hard problems it answers right.
bool SheetFollows(const SheetJudgement& judgement);

}  // namespace zotal
