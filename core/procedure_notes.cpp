/*
 * Keeps one teacher's note per Procedure in a table looked up by the enum's value. Each note holds
 * what the child believes, what to say to the child, the help that shows the right way and the
 * level to practise at. NoteFor first asks AppliesTo whether the procedure belongs to the
 * operation's program, and only then reads the row. A compile-time check holds the rows in
 * AllProcedures' order, so a new procedure needs its row at the same place.
 */
#include "procedure_notes.h"

#include <array>

#include "translatable.h"

namespace zotal {

namespace {

// The levels, by the options dialog's labels: ZOSUBH 3 is 11-99 and 4 is 11-999; ZOADDH 3 is
// 11-99 in two rows, 4 the same in three rows. A procedure is practised where it first shows.
constexpr int16_t TwoDigits = 3;
// ThreeDigits and ThreeRows share the code 4 but belong to different programs: 11-999 in
// subtraction, three rows of 11-99 in addition. Keeping both names lets each row say which one it
// means.
constexpr int16_t ThreeDigits = 4;
constexpr int16_t ThreeRows = 4;

// The procedure rides with its note so that the order check can compare it with AllProcedures.
struct Notes {
    Procedure procedure;
    TeacherNote note;
};

// The size follows AllProcedures, so an extra row does not compile. The rows at ThreeDigits
// concern a 0 in a middle column, a second borrow, or what a digit does after it has lent; on
// 11-99 with the top not smaller, only the ones column can need a borrow, so none of these can
// show there. CarryAlwaysOne sits at ThreeRows because two rows make at most 9 + 9 + 1 = 19 in a
// column, while three rows, up to 9 + 9 + 9 + 2 = 29, can carry 2.
constexpr std::array<Notes, AllProcedures.size()> Table{{
    {Procedure::SmallerFromLarger,
     {Translatable(
          "Notes",
          "A column is worked by taking the smaller digit from the larger, whichever is on top."),
      Translatable(
          "Notes",
          "When the top digit is smaller, you may not swap them: take a ten from the next column "
          "instead."),
      HelpKind::Picture, TwoDigits}},
    {Procedure::BorrowNoDecrement,
     {Translatable(
          "Notes",
          "A borrowed ten comes from nowhere, so the digit it is taken from stays as it was."),
      Translatable(
          "Notes",
          "The ten you borrow comes out of the next digit, so cross that digit out and write one "
          "less."),
      HelpKind::Picture, TwoDigits}},
    {Procedure::StopBorrowAtZero,
     {Translatable("Notes", "A 0 can lend by turning into 9, and nothing to its left changes."),
      Translatable("Notes",
                   "A 0 has nothing to lend, so it first borrows from the digit on its left, which "
                   "goes down "
                   "by one."),
      HelpKind::Picture, ThreeDigits}},
    {Procedure::ZeroMinusNIsN,
     {Translatable("Notes", "0 take away a number leaves that number."),
      Translatable(
          "Notes",
          "You cannot take anything away from 0, so borrow a ten first and take away from ten."),
      HelpKind::Picture, TwoDigits}},
    {Procedure::NMinusZeroIsZero,
     {Translatable("Notes", "Taking away 0 leaves nothing."),
      Translatable("Notes",
                   "Taking away 0 takes nothing away, so the top digit comes down as it is."),
      HelpKind::Picture, TwoDigits}},
    {Procedure::ZeroMinusNIsZero,
     {Translatable("Notes", "0 take away anything is 0."),
      Translatable("Notes", "When the top digit is 0, borrow a ten and take away from ten."),
      HelpKind::Picture, TwoDigits}},
    {Procedure::BorrowAcrossZero,
     {Translatable("Notes", "A 0 cannot lend, so a borrow skips over it and the 0 stays as it is."),
      Translatable("Notes",
                   "When you borrow across a 0, the 0 becomes 9 on the way, and the digit beyond "
                   "it goes down "
                   "by one."),
      HelpKind::Picture, ThreeDigits}},
    {Procedure::NoCarry,
     {Translatable("Notes",
                   "Each column is a sum of its own, and the ten a column makes can be left out."),
      Translatable(
          "Notes",
          "When a column makes ten or more, write the ones and carry the ten to the next column."),
      HelpKind::Answer, TwoDigits}},
    {Procedure::CarryWritten,
     {Translatable("Notes",
                   "A column's whole sum is written under it, even when it has two digits."),
      Translatable("Notes",
                   "Only one digit goes under a column: the ten goes on top of the next column."),
      HelpKind::Answer, TwoDigits}},
    {Procedure::CarryAlwaysOne,
     {Translatable("Notes", "The carry is always 1."),
      Translatable("Notes", "Count the tens the column makes: twenty carries 2."), HelpKind::Answer,
      ThreeRows}},
    {Procedure::ReversedDigits,
     {Translatable("Notes",
                   "An answer is typed in the order its digits were worked out, ones first."),
      Translatable(
          "Notes",
          "Read your answer from the left, the way you read a number, before you type it."),
      HelpKind::Answer, TwoDigits}},
    {Procedure::ZeroMinusNIsNAfterBorrow,
     {Translatable(
          "Notes",
          "A digit that has lent and become 0 counts as empty, so the bottom digit comes down."),
      Translatable(
          "Notes",
          "A digit that became 0 can still borrow from the digit on its left, like any other."),
      HelpKind::Picture, ThreeDigits}},
    {Procedure::BorrowOnceThenSmallerFromLarger,
     {Translatable("Notes", "A problem needs only one borrow."),
      Translatable("Notes",
                   "Check every column again: each time the top digit is smaller, borrow again."),
      HelpKind::Picture, ThreeDigits}},
    {Procedure::BorrowFromLeftmost,
     {Translatable("Notes", "Every borrowed ten comes from the front of the number."),
      Translatable("Notes", "Borrow from the digit right next to the column that needs it."),
      HelpKind::Picture, ThreeDigits}},
    {Procedure::EqualDigitsWriteZero,
     {Translatable("Notes",
                   "Two digits that are the same make 0, even after the top one has lent."),
      Translatable("Notes",
                   "Look at the top digit after it has lent: if it is now smaller, borrow."),
      HelpKind::Picture, ThreeDigits}},
    {Procedure::LastCarryDropped,
     {Translatable("Notes", "The ten the last column makes has nowhere to go, so it is left out."),
      Translatable(
          "Notes",
          "When the last column makes ten or more, write its whole sum: the ten goes in front."),
      HelpKind::Answer, TwoDigits}},
    {Procedure::CarryAddedTwice,
     {Translatable(
          "Notes",
          "The carried ten is added again although it is already written above the column."),
      Translatable("Notes", "Add the carried ten once, with the digits of the column."),
      HelpKind::Answer, TwoDigits}},
}};

// Compares the rows one by one at compile time; a row out of place stops the build.
constexpr bool InEnumOrder() {
    for (std::size_t i = 0; i < Table.size(); ++i) {
        if (Table[i].procedure != AllProcedures[i]) {
            return false;
        }
    }
    return true;
}
static_assert(InEnumOrder(), "the table is looked up by the enum's value");

}  // namespace

std::optional<TeacherNote> NoteFor(Procedure procedure, Operation operation) {
    // A procedure of the other program gets nothing, even though its row exists.
    if (!AppliesTo(procedure, operation)) {
        return std::nullopt;
    }
    return Table[static_cast<std::size_t>(procedure)].note;
}

}  // namespace zotal
