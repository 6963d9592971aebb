#include "checking_sheet.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <tuple>

#include "problem_file.h"

namespace zotal {

namespace {

static_assert(CheckingSheetSize == WorksheetSize, "the sheet is written as the problem file");

constexpr int AllRightProblems = 3;
// Each candidate should go wrong on WrongForEach problems before the hard ones it answers right
// are looked for, then on a few more.
constexpr int WrongForEach = 5;
constexpr int MoreWrongForEach = 7;
constexpr int HardRightForEach = 5;
constexpr int RandomLevelPool = 400;  // draws; repeats are dropped

struct LevelRange {
    int64_t low = 1;  // no operand 0, as on a worksheet
    int64_t high = 5;
    bool listed = true;  // the level lists every pair; otherwise it draws
    bool threeRows = false;
};

LevelRange RangeOf(const Variant& variant, int16_t level) {
    const auto index = static_cast<std::size_t>(
        std::clamp<int16_t>(level, 0, static_cast<int16_t>(variant.LevelCount - 1)));
    LevelRange range;
    range.threeRows = variant.ThreeRows[index];
    const int32_t bound = variant.DrawBound[index];
    if (bound == 0) {
        constexpr std::array<int64_t, 3> listedLimit{5, 10, 20};
        range.high = listedLimit[std::min<std::size_t>(index, listedLimit.size() - 1)];
        return range;
    }
    // The programs draw 11 to bound - 1.
    range.low = 11;
    range.high = bound - 1;
    range.listed = false;
    return range;
}

// A whole number from 0 to bound - 1, scaled from 0..32767 as the programs draw.
int64_t Below(const std::function<int()>& random, int64_t bound) {
    const int64_t d = (random() % 32768 + 32768) % 32768;
    return d * bound / 32768;
}

int64_t Between(const std::function<int()>& random, int64_t low, int64_t high) {
    return low + Below(random, high - low + 1);
}

template <typename T>
void Shuffle(std::vector<T>& items, const std::function<int()>& random) {
    for (std::size_t i = items.size(); i > 1; --i) {
        const auto j = static_cast<std::size_t>(Below(random, static_cast<int64_t>(i)));
        std::swap(items[i - 1], items[j]);
    }
}

int DigitCount(int64_t value) {
    int digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

// A subtraction drawn digit by digit, with many 0s and 1s on top and many digits repeated below,
// where the faulty procedures show: uniform draws rarely give 1000 - 680 or 503 - 78.
std::optional<ColumnProblem> ShapedSubtraction(const LevelRange& range,
                                               const std::function<int()>& random) {
    const int places = DigitCount(range.high);
    std::vector<int> top(static_cast<std::size_t>(places));
    for (int place = 0; place < places; ++place) {
        const int64_t k = Below(random, 16);
        top[static_cast<std::size_t>(place)] =
            k < 4 ? 0 : (k < 6 ? 1 : static_cast<int>(Below(random, 10)));
    }
    const auto bottomPlaces = static_cast<int>(Between(random, 2, places));
    int64_t topValue = 0;
    int64_t bottomValue = 0;
    for (int place = places - 1; place >= 0; --place) {
        const int digit = top[static_cast<std::size_t>(place)];
        topValue = topValue * 10 + digit;
        if (place < bottomPlaces) {
            const bool repeat = Below(random, 4) == 0;
            bottomValue = bottomValue * 10 + (repeat ? digit : Below(random, 10));
        }
    }
    if (topValue < range.low || topValue > range.high || bottomValue < range.low ||
        bottomValue > range.high || topValue < bottomValue) {
        return std::nullopt;
    }
    return ColumnProblem{Operation::Subtraction, topValue, bottomValue, 0};
}

ColumnProblem UniformProblem(Operation operation, const LevelRange& range,
                             const std::function<int()>& random) {
    ColumnProblem p{operation, Between(random, range.low, range.high),
                    Between(random, range.low, range.high), 0};
    if (operation == Operation::Addition && range.threeRows) {
        p.Third = Between(random, range.low, range.high);
    }
    if (operation == Operation::Subtraction && p.Top < p.Bottom) {
        std::swap(p.Top, p.Bottom);
    }
    return p;
}

// The problems the sheet is chosen from, in a random order, no problem twice.
std::vector<ColumnProblem> Pool(Operation operation, const LevelRange& range,
                                const std::function<int()>& random) {
    std::vector<ColumnProblem> pool;
    if (range.listed) {
        for (int64_t top = range.low; top <= range.high; ++top) {
            const int64_t last = operation == Operation::Subtraction ? top : range.high;
            for (int64_t bottom = range.low; bottom <= last; ++bottom) {
                pool.push_back(ColumnProblem{operation, top, bottom, 0});
            }
        }
        Shuffle(pool, random);
        return pool;
    }
    std::set<std::tuple<int64_t, int64_t, int64_t>> seen;
    for (int draw = 0; draw < RandomLevelPool; ++draw) {
        const bool shaped = operation == Operation::Subtraction && draw % 2 == 1;
        const std::optional<ColumnProblem> p =
            shaped ? ShapedSubtraction(range, random)
                   : std::optional<ColumnProblem>(UniformProblem(operation, range, random));
        if (p && seen.insert({p->Top, p->Bottom, p->Third}).second) {
            pool.push_back(*p);
        }
    }
    return pool;
}

// What a child types following each of the sheet's members (the right procedure first, then the
// candidates); nullopt where that child could not type an answer.
using Answers = std::vector<std::optional<int64_t>>;

std::optional<int64_t> Typable(std::optional<int64_t> answer) {
    return answer && *answer <= LargestTypedAnswer ? answer : std::nullopt;
}

Answers AnswersOf(const ColumnProblem& problem, std::span<const Procedure> candidates) {
    Answers answers{Typable(RightAnswer(problem))};
    for (const Procedure p : candidates) {
        answers.push_back(Typable(ProcedureAnswer(p, problem)));
    }
    return answers;
}

bool ToldApart(const Answers& a, std::size_t i, std::size_t j) {
    return a[i] && a[j] && *a[i] != *a[j];
}

bool AllRight(const Answers& a) {
    return std::all_of(a.begin(), a.end(), [&a](const auto& x) { return x && x == a[0]; });
}

bool AllTypable(const Answers& a) {
    return std::all_of(a.begin(), a.end(), [](const auto& x) { return x.has_value(); });
}

// How much the right work asks: two for each borrow and each ten carried, one for each 0 that
// lends on. The more, the more a procedure the detective does not know has to get right.
int WorkDone(const ColumnProblem& problem) {
    const ColumnWork work = WorkColumns(problem, WrittenPlaces(problem));
    int done = 0;
    for (const ColumnStep& s : work.columns) {
        done += (s.borrowed ? 2 : 0) + (s.passedOn ? 1 : 0) + 2 * s.carryOut;
    }
    return done;
}

constexpr int HardWork = 2;  // a borrow or a carry at least

// The sheet as it is chosen, meeting needs in this order: each pair of the candidates and the right
// procedure told apart a few times; each candidate going wrong on about half of the sheet, so that
// a child following it shows it despite slips; each candidate answering right a good part of the
// sheet where that takes much work, so that a procedure the detective does not know, going wrong
// where a candidate does and elsewhere too, contradicts that candidate more often than slips do;
// then each candidate going wrong on a few more.
class Choice {
  public:
    Choice(std::vector<ColumnProblem> pool, std::span<const Procedure> candidates)
        : pool_(std::move(pool)),
          members_(candidates.size() + 1),
          taken_(pool_.size(), false),
          pairsNeeded_(members_ * (members_ - 1) / 2, TimesToldApart),
          wrongTaken_(members_, 0),
          hardNeeded_(members_, HardRightForEach) {
        for (const ColumnProblem& p : pool_) {
            answers_.push_back(AnswersOf(p, candidates));
            work_.push_back(WorkDone(p));
        }
    }

    std::size_t Size() const { return sheet_.size(); }

    // The hardest problems every candidate answers right, at most `count`.
    void TakeAllRight(std::size_t count) {
        std::vector<std::size_t> allRight;
        for (std::size_t x = 0; x < pool_.size(); ++x) {
            if (!taken_[x] && AllRight(answers_[x])) {
                allRight.push_back(x);
            }
        }
        std::stable_sort(allRight.begin(), allRight.end(),
                         [this](std::size_t a, std::size_t b) { return work_[a] > work_[b]; });
        for (std::size_t i = 0; i < allRight.size() && i < count; ++i) {
            Take(allRight[i]);
        }
    }

    // The problem that meets the most needs still open, then tells the most pairs apart; among
    // equals the first in the pool. False when no problem left does either.
    bool TakeBest() {
        std::optional<std::size_t> best;
        int bestScore = 0;
        for (std::size_t x = 0; x < pool_.size(); ++x) {
            if (taken_[x]) {
                continue;
            }
            const int score = Score(x);
            if (score > bestScore) {
                bestScore = score;
                best = x;
            }
        }
        if (best) {
            Take(*best);
        }
        return best.has_value();
    }

    // Any problem left, one every member can answer first; a child following a candidate that
    // cannot answer a problem answers something else or nothing.
    bool TakeAny() {
        for (const bool strict : {true, false}) {
            for (std::size_t x = 0; x < pool_.size(); ++x) {
                if (!taken_[x] && answers_[x][0] && (!strict || AllTypable(answers_[x]))) {
                    Take(x);
                    return true;
                }
            }
        }
        return false;
    }

    std::vector<ColumnProblem> Sheet() const {
        std::vector<ColumnProblem> sheet;
        for (const std::size_t x : sheet_) {
            sheet.push_back(pool_[x]);
        }
        return sheet;
    }

  private:
    bool Wrong(std::size_t x, std::size_t member) const {
        return member > 0 && ToldApart(answers_[x], 0, member);
    }

    bool Hard(std::size_t x, std::size_t member) const {
        return member > 0 && work_[x] >= HardWork && answers_[x][member] == answers_[x][0];
    }

    int Score(std::size_t x) const {
        if (!AllTypable(answers_[x])) {
            return 0;
        }
        int score = work_[x];
        std::size_t pair = 0;
        for (std::size_t i = 0; i < members_; ++i) {
            for (std::size_t j = i + 1; j < members_; ++j, ++pair) {
                if (ToldApart(answers_[x], i, j)) {
                    score += pairsNeeded_[pair] > 0 ? 1000 : 1;
                }
            }
            if (Wrong(x, i) && wrongTaken_[i] < MoreWrongForEach) {
                score += wrongTaken_[i] < WrongForEach ? 300 : 100;
            }
            if (Hard(x, i) && hardNeeded_[i] > 0) {
                score += 300;
            }
        }
        return score;
    }

    void Take(std::size_t x) {
        taken_[x] = true;
        sheet_.push_back(x);
        std::size_t pair = 0;
        for (std::size_t i = 0; i < members_; ++i) {
            for (std::size_t j = i + 1; j < members_; ++j, ++pair) {
                pairsNeeded_[pair] -= ToldApart(answers_[x], i, j) ? 1 : 0;
            }
            wrongTaken_[i] += Wrong(x, i) ? 1 : 0;
            hardNeeded_[i] -= Hard(x, i) ? 1 : 0;
        }
    }

    std::vector<ColumnProblem> pool_;
    std::size_t members_;
    std::vector<Answers> answers_;
    std::vector<int> work_;
    std::vector<bool> taken_;
    std::vector<std::size_t> sheet_;
    std::vector<int> pairsNeeded_;  // (0, 1), (0, 2) ... (1, 2) ...
    std::vector<int> wrongTaken_;   // per member; [0], the right procedure, unused
    std::vector<int> hardNeeded_;
};

}  // namespace

std::vector<ColumnProblem> ChooseCheckingSheet(std::span<const Procedure> candidates,
                                               const Variant& variant, int16_t level,
                                               const std::function<int()>& random) {
    std::vector<Procedure> checked;
    for (const Procedure p : candidates) {
        if (AppliesTo(p, variant.operation) &&
            std::find(checked.begin(), checked.end(), p) == checked.end()) {
            checked.push_back(p);
        }
    }
    Choice choice(Pool(variant.operation, RangeOf(variant, level), random), checked);
    // The all-right problems first, so that the others know what they already give.
    choice.TakeAllRight(AllRightProblems);
    while (choice.Size() < CheckingSheetSize && (choice.TakeBest() || choice.TakeAny())) {
    }
    std::vector<ColumnProblem> sheet = choice.Sheet();
    sheet.resize(std::min<std::size_t>(sheet.size(), CheckingSheetSize));
    Shuffle(sheet, random);
    return sheet;
}

std::vector<SheetJudgement> JudgeSheet(const std::vector<AnsweredProblem>& answers,
                                       std::span<const Procedure> procedures) {
    std::vector<SheetJudgement> judgements;
    for (const Procedure p : procedures) {
        SheetJudgement j;
        j.procedure = p;
        for (const AnsweredProblem& a : answers) {
            if (a.source != AnswerSource::Typed || !AppliesTo(p, a.operation)) {
                continue;
            }
            const ColumnProblem problem{a.operation, a.Top, a.Bottom, a.Third};
            const std::optional<int64_t> right = RightAnswer(problem);
            if (!right) {
                continue;
            }
            ++j.answered;
            const std::optional<int64_t> given = ProcedureAnswer(p, problem);
            if (given != a.Answer) {
                ++j.contradicted;
            }
            if (given && *given != *right && *given <= LargestTypedAnswer) {
                ++j.telling;
                j.following += given == a.Answer ? 1 : 0;
            }
        }
        judgements.push_back(j);
    }
    return judgements;
}

bool SheetFollows(const SheetJudgement& j) {
    return j.following >= TimesToldApart && 2 * j.following > j.telling &&
           3 * j.contradicted <= j.answered;
}

}  // namespace zotal
