// The drill and a history that does not answer: a network share hung in the middle of a lesson
// must not hold up a single key of the child's.

#include <gtest/gtest.h>

#include "history/gated_history_work.h"
#include "ui_fixture.h"
#include "work_window_fixture.h"

namespace {

using ui_test::SettingsRecord;
using ui_test::WorkWindowFixture;

TEST(WorkWindowHistory, KeysAreHandledWhileTheHistoryIsHeldUpAndEveryAnswerIsKeptAfter) {
    // The history outlives the windows, as in the program: their closing still reaches it.
    auto gate = std::make_shared<history::testing::Gate>();
    history::HistoryThread thread(std::make_unique<history::testing::GatedWork>(gate));
    WorkWindowFixture w(zotal::Addition, SettingsRecord("NNNNN", 'T', 3, "Ann"));
    w.SetEveryProblem(47, 38);
    w.f.program.AnswerSink = [&thread](const zotal::AnswerRecord& r) { thread.Hand(r); };
    w.f.program.SessionEndSink = [&thread] { thread.WindowClosed(); };
    ASSERT_NE(w.Open(), nullptr);

    for (int i = 0; i < 3; ++i) {
        w.AnswerRight();
    }
    w.Type("13");
    w.Key(Qt::Key_Return);  // a wrong one too
    const zotal::DrillState& d = w.f.program.drill;
    EXPECT_EQ(d.RightCount, 3);
    EXPECT_EQ(d.WrongCount, 1);
    EXPECT_FALSE(thread.WaitUntilSettled(std::chrono::milliseconds(0))) << "still held up";

    gate->Open();
    ASSERT_TRUE(thread.WaitUntilSettled(std::chrono::seconds(30)));
    const std::lock_guard lock(gate->mutex);
    ASSERT_EQ(gate->kept.size(), 4u);
    EXPECT_EQ(gate->kept[0].child, "Ann");
    EXPECT_EQ(gate->kept[3].outcome, zotal::AnswerOutcome::Wrong);
}

}  // namespace
