#include "core/procedure_notes.h"

#include <gtest/gtest.h>

#include <string>

#include "core/problem_set.h"
#include "core/program.h"

namespace zotal {
namespace {

void ExpectOneSentence(std::string_view sentence) {
    ASSERT_FALSE(sentence.empty());
    const char first = sentence.front();
    EXPECT_TRUE((first >= 'A' && first <= 'Z') || (first >= '0' && first <= '9')) << sentence;
    EXPECT_EQ(sentence.back(), '.') << sentence;
    EXPECT_EQ(sentence.find(". "), std::string_view::npos) << "one sentence: " << sentence;
}

// Whether a child following `procedure` goes wrong on any problem the program draws at `level`.
bool ShowsAt(Procedure procedure, const Variant& variant, int16_t level) {
    Program program(variant);
    program.settings.Level = level;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        program.Seed(seed);
        GenerateProblemSet(program);
        for (int i = 0; i < program.drill.ProblemCount; ++i) {
            const Problem& p = program.drill.Problems[static_cast<std::size_t>(i)];
            const ColumnProblem problem{variant.operation, p.Top, p.Bottom, p.Third};
            const std::optional<int64_t> answer = ProcedureAnswer(procedure, problem);
            if (answer && answer != p.Result) {
                return true;
            }
        }
    }
    return false;
}

// Each procedure has a note in each program it belongs to, pointing to a help that works the
// problem column by column and to a level of column work where the procedure shows.
TEST(NoteFor, EveryProcedureHasANoteToActOn) {
    for (const Variant* variant : Variants) {
        for (const Procedure p : AllProcedures) {
            SCOPED_TRACE(std::string(variant->ProgramName) + " " + std::string(ProcedureId(p)));
            const std::optional<TeacherNote> note = NoteFor(p, variant->operation);
            if (!AppliesTo(p, variant->operation)) {
                EXPECT_FALSE(note.has_value());
                continue;
            }
            ASSERT_TRUE(note.has_value());
            ExpectOneSentence(note->belief);
            ExpectOneSentence(note->toSay);
            EXPECT_NE(note->belief, note->toSay);
            EXPECT_TRUE(note->help == HelpKind::Picture || note->help == HelpKind::Answer);
            EXPECT_GE(note->level, 3) << "the levels of column work";
            EXPECT_LT(note->level, variant->LevelCount);
            EXPECT_TRUE(ShowsAt(p, *variant, note->level)) << "level " << note->level;
        }
    }
}

}  // namespace
}  // namespace zotal
