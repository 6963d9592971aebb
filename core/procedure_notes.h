#pragma once

// What a teacher can do about each faulty procedure, as data the report prints: what the child
// believes, one sentence to say to the child, the help of the program that shows the right way,
// and the level to practise at with it. It judges nothing (detective.h does that). The sentences
// are English, marked for the translators in the context "Notes".

#include <cstdint>
#include <optional>
#include <string_view>

#include "buggy_procedures.h"
#include "help_use.h"
#include "variant.h"

namespace zotal {

struct TeacherNote {
    std::string_view belief;  // what the child believes, one plain sentence
    std::string_view toSay;   // one sentence to say to the child
    // The help that works the problem column by column: the place-value picture (HelpKind::Picture)
    // where seeing the borrowed ten or the working numbers is the point, the worked answer
    // (HelpKind::Answer) where the order of the steps and the marks are.
    HelpKind help = HelpKind::Picture;
    int16_t level = 3;  // the level code in the program of the note's operation
};

// The note for a child following `procedure` in the program of `operation`; nullopt when the
// procedure is not one of that program's.
std::optional<TeacherNote> NoteFor(Procedure procedure, Operation operation);

}  // namespace zotal
