/*
 * Converts between the worksheet's twelve problems and the problem file's fixed-width records.
 * Writing points d.Current at each of WorksheetPicks[1..12] in turn and formats that problem, then
 * hands the 180 bytes to a FileReplacement that overwrites only the start of the file. Reading
 * parses each complete record's operands into Problems[1..12] and recomputes the result instead of
 * reading it, then restarts the counters.
 */
#include "problem_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string_view>

#include "decimal_field.h"
#include "file_bytes.h"
#include "program.h"
#include "right_answer.h"
#include "scoring.h"

namespace zotal {

namespace {

using Record = std::array<char, ProblemRecordSize>;

// Copies the first `width` characters of the number's text into the record at `at`.
void PutNumber(Record& record, std::size_t at, std::size_t width, const char* format,
               int32_t value) {
    FixedText<16> text{};
    FormatText(text, format, static_cast<int>(value));
    std::copy_n(text.begin(), width, record.begin() + static_cast<std::ptrdiff_t>(at));
}

Record BuildRecord(const Variant& variant, const Problem& p) {
    // Blanks fill what no field covers: bytes 8, 9 and 14 in subtraction, and 9 and 14 in
    // addition.
    Record record;
    record.fill(' ');
    if (variant.Subtracts()) {
        PutNumber(record, 0, 4, "%4d", p.Top);
        PutNumber(record, 4, 4, "%4d", p.Bottom);
    } else {
        PutNumber(record, 0, 3, "%3d", p.Top);
        PutNumber(record, 3, 3, "%3d", p.Bottom);
        PutNumber(record, 6, 3, "%3d", p.Third);
    }
    // Both layouts put the result at bytes 10 to 13, so 28 becomes "  28".
    PutNumber(record, 10, 4, "%4d", p.Result);
    return record;
}

// The file holds unsigned numbers after blanks: anything else before the first digit (a sign
// among them) means the field holds no number.
std::optional<int32_t> ReadField(const Record& record, std::size_t at, std::size_t width) {
    const std::string_view field(record.data() + at, width);
    const std::size_t first = field.find_first_not_of(' ');
    // A field of blanks only, or one like "  -5" whose first non-blank is a sign, gives no number.
    if (first == std::string_view::npos ||
        !std::isdigit(static_cast<unsigned char>(field[first]))) {
        return std::nullopt;
    }
    return ParseDecimalField(field);
}

std::optional<Problem> ParseRecord(const Program& program, const Record& record) {
    Problem p;
    if (program.variant->Subtracts()) {
        const auto top = ReadField(record, 0, 4);
        const auto bottom = ReadField(record, 4, 4);
        // A difference below zero could never be typed in.
        if (!top || !bottom || *top < *bottom) {
            return std::nullopt;
        }
        p.Top = *top;
        p.Bottom = *bottom;
        // The difference stored in bytes 10 to 13 is never read; it follows from the operands.
        p.Result = p.Top - p.Bottom;
        return p;
    }
    const auto top = ReadField(record, 0, 3);
    const auto bottom = ReadField(record, 3, 3);
    const auto third = ReadField(record, 6, 3);
    if (!top || !bottom || !third) {
        return std::nullopt;
    }
    p.Top = *top;
    p.Bottom = *bottom;
    p.Third = *third;
    // On a two-row level the third field is still read, but it is left out of the sum.
    const int16_t level = TableLevel(program);
    p.Result = p.Top + p.Bottom +
               (program.variant->ThreeRows[static_cast<std::size_t>(level)] ? p.Third : 0);
    return p;
}

}  // namespace

std::string ProblemRecord(const Variant& variant, const Problem& problem) {
    const Record record = BuildRecord(variant, problem);
    return std::string(record.data(), record.size());
}

std::size_t OperandBytes(const Variant& variant) {
    return variant.Subtracts() ? 8 : 9;
}

FileReplacement PrepareProblemFile(Program& program) {
    std::string records;
    DrillState& d = program.drill;
    for (int i = 1; i <= WorksheetSize; ++i) {
        // CurrentProblem reads d.Current, so this is how each pick reaches ProblemRecord;
        // afterwards it stays on the twelfth pick.
        d.Current = d.WorksheetPicks[static_cast<std::size_t>(i)];
        records += ProblemRecord(*program.variant, CurrentProblem(program));
    }
    return FileReplacement(DataFile(program, program.variant->ProblemFile),
                           [&records](std::string& file) {
                               // Growing the file to at least 180 bytes lets a shorter file take
                               // all twelve records, while any bytes past 180 stay as they were.
                               file.resize(std::max(file.size(), records.size()));
                               file.replace(0, records.size(), records);
                           });
}

FileFault WriteProblemFile(Program& program) {
    return PrepareProblemFile(program).Commit();
}

int16_t ReadProblemFile(Program& program) {
    const std::optional<std::string> file = ReadFilePrefix(
        DataFile(program, program.variant->ProblemFile), WorksheetSize * ProblemRecordSize);
    // A file that cannot be read still restarts the counters, and every problem stays as it was.
    return ReadProblemFileFrom(program, file ? &*file : nullptr);
}

int16_t ReadProblemFileFrom(Program& program, const std::string* file) {
    DrillState& d = program.drill;
    for (int16_t i = 1; file != nullptr && i <= WorksheetSize; ++i) {
        d.Current = i;
        const auto at = static_cast<std::size_t>((i - 1) * ProblemRecordSize);
        // A short file ends the reading at its first incomplete record: 100 bytes hold records 1
        // to 6, since record 7 needs bytes up to 105.
        if (file->size() < at + ProblemRecordSize) {
            break;
        }
        Record record{};
        std::copy_n(file->begin() + static_cast<std::ptrdiff_t>(at), record.size(), record.begin());
        if (const auto problem = ParseRecord(program, record)) {
            // Only the operands and the result are replaced; the entry's status is kept.
            Problem& entry = d.Problems[static_cast<std::size_t>(i)];
            entry.Top = problem->Top;
            entry.Bottom = problem->Bottom;
            entry.Result = problem->Result;
            if (!program.variant->Subtracts()) {
                entry.Third = problem->Third;
            }
        }
    }
    d.Current = WorksheetSize + 1;
    RestartCounters(program);
    ClearFinishedProblem(program.drill);  // the worksheet starts afresh
    return 0;
}

}  // namespace zotal
