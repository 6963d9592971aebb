/*
 * Writes and reads the checking sheet's side file and checks it against the program's problem
 * file. FormatCheckingSheetFile and ParseCheckingSheetFile share one fixed shape: a heading, then
 * id, program and level lines, then one problem line per worksheet entry, each read through Lines,
 * Value and Number. CheckingSheetInProblemFile chains these steps: it reads and parses the side
 * file, requires its variant to be the program's, then compares the problem file's leading records
 * through ProblemFileHolds, and gives the id only when every step passes.
 */
#include "checking_sheet_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>

#include "file_bytes.h"
#include "problem_file.h"
#include "program.h"

namespace zotal {

namespace {

constexpr std::string_view Heading = "zotal-checking-sheet 1";
constexpr std::size_t LongestId = 32;
// Far more than a whole side file: a reader never takes more.
constexpr std::size_t LongestFile = 4096;

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    // Splits on LF and drops one trailing CR, so CR LF and bare LF read alike; a final newline
    // adds no line, but a blank line inside stays as an empty entry.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

// "key value" -> value, when the line starts with that key and a blank.
std::optional<std::string_view> Value(std::string_view line, std::string_view key) {
    // "id" alone gives nullopt and "identity x" fails because the byte after the key must be a
    // blank, while "id " gives an empty value.
    if (line.size() <= key.size() || line.substr(0, key.size()) != key || line[key.size()] != ' ') {
        return std::nullopt;
    }
    return line.substr(key.size() + 1);
}

std::optional<int64_t> Number(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The sign test keeps negatives out, the whole text must be consumed, and values beyond int64
    // fail through the error code.
    if (error != std::errc() || end != text.data() + text.size() || text.empty() ||
        text[0] == '-' || text[0] == '+') {
        return std::nullopt;
    }
    return value;
}

// Three numbers apart by single blanks, each fitting the problem file's field.
std::optional<ColumnProblem> ProblemOf(std::string_view text, const Variant& variant) {
    // Subtraction allows four digits, other operations three; "503 78 0" passes for subtraction,
    // but "503 78 1" or "78 503 0" fail.
    const int64_t largest = variant.Subtracts() ? 9999 : 999;
    std::array<int64_t, 3> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::size_t blank = text.find(' ');
        // The first two numbers end at the next blank and the last takes the rest, so a trailing
        // blank or a fourth number makes Number fail.
        const auto number = Number(i + 1 < numbers.size() ? text.substr(0, blank) : text);
        if (!number || *number > largest || (i + 1 < numbers.size() && blank == text.npos)) {
            return std::nullopt;
        }
        numbers[i] = *number;
        text = blank == text.npos ? std::string_view() : text.substr(blank + 1);
    }
    if (variant.Subtracts() && (numbers[2] != 0 || numbers[0] < numbers[1])) {
        return std::nullopt;
    }
    return ColumnProblem{variant.operation, numbers[0], numbers[1], numbers[2]};
}

Problem AsProblem(const ColumnProblem& c) {
    Problem p;
    p.Top = static_cast<int32_t>(c.Top);
    p.Bottom = static_cast<int32_t>(c.Bottom);
    p.Third = static_cast<int32_t>(c.Third);
    return p;
}

}  // namespace

std::string CheckingSheetFileName(const Variant& variant) {
    const std::string_view problemFile = variant.ProblemFile;
    return std::string(problemFile.substr(0, problemFile.find('.'))) + ".chk";
}

bool IsCheckingSheetId(std::string_view id) {
    return !id.empty() && id.size() <= LongestId && std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-';
    });
}

std::string NewCheckingSheetId(int64_t now, uint32_t random) {
    // The longest id, "c" plus 16 and 8 hex digits and a dash, is 26 characters: it fits here and
    // passes IsCheckingSheetId's limit of 32.
    char id[40];
    std::snprintf(id, sizeof id, "c%llx-%08x", static_cast<unsigned long long>(now),
                  static_cast<unsigned>(random));
    return id;
}

std::string FormatCheckingSheetFile(const CheckingSheetFile& sheet) {
    std::string text = std::string(Heading) + "\r\n";
    text += "id " + sheet.id + "\r\n";
    text += "program " + std::string(sheet.variant->ProgramName) + "\r\n";
    text += "level " + std::to_string(sheet.level) + "\r\n";
    for (const ColumnProblem& p : sheet.problems) {
        text += "problem " + std::to_string(p.Top) + " " + std::to_string(p.Bottom) + " " +
                std::to_string(p.Third) + "\r\n";
    }
    return text;
}

std::optional<CheckingSheetFile> ParseCheckingSheetFile(std::string_view text) {
    const std::vector<std::string_view> lines = Lines(text);
    constexpr std::size_t HeadLines = 4;
    // A trailing blank line counts as one line too many and fails here.
    if (lines.size() != HeadLines + static_cast<std::size_t>(WorksheetSize) ||
        lines[0] != Heading) {
        return std::nullopt;
    }
    const auto id = Value(lines[1], "id");
    const auto program = Value(lines[2], "program");
    const auto levelText = Value(lines[3], "level");
    if (!id || !program || !levelText || !IsCheckingSheetId(*id)) {
        return std::nullopt;
    }
    CheckingSheetFile sheet;
    sheet.id = std::string(*id);
    sheet.variant = FindVariant(*program);
    const auto level = Number(*levelText);
    if (sheet.variant == nullptr || !level || *level >= sheet.variant->LevelCount) {
        return std::nullopt;
    }
    sheet.level = static_cast<int16_t>(*level);
    for (std::size_t i = HeadLines; i < lines.size(); ++i) {
        const auto problemText = Value(lines[i], "problem");
        const auto problem = problemText ? ProblemOf(*problemText, *sheet.variant) : std::nullopt;
        if (!problem) {
            return std::nullopt;
        }
        sheet.problems.push_back(*problem);
    }
    return sheet;
}

bool ProblemFileHolds(const Variant& variant, std::string_view problemFile,
                      const std::vector<ColumnProblem>& problems) {
    const auto count = static_cast<std::size_t>(WorksheetSize);
    const auto recordSize = static_cast<std::size_t>(ProblemRecordSize);
    // Longer problem files are accepted, since only the leading records are compared.
    if (problems.size() != count || problemFile.size() < count * recordSize) {
        return false;
    }
    // Only each record's operand bytes are compared; the rest of a record may differ.
    const std::size_t operands = OperandBytes(variant);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string record = ProblemRecord(variant, AsProblem(problems[i]));
        if (problemFile.substr(i * recordSize, operands) !=
            std::string_view(record).substr(0, operands)) {
            return false;
        }
    }
    return true;
}

std::string CheckingSheetInProblemFile(const Program& program) {
    const Variant& variant = *program.variant;
    const auto side =
        ReadFilePrefix(DataFile(program, CheckingSheetFileName(variant)), LongestFile);
    if (!side) {
        return {};
    }
    const auto sheet = ParseCheckingSheetFile(*side);
    // Variants are compared by address, so a side file naming another program is ignored.
    if (!sheet || sheet->variant != &variant) {
        return {};
    }
    const auto problemFile =
        ReadFilePrefix(DataFile(program, variant.ProblemFile),
                       static_cast<std::size_t>(WorksheetSize * ProblemRecordSize));
    if (!problemFile || !ProblemFileHolds(variant, *problemFile, sheet->problems)) {
        return {};
    }
    return sheet->id;
}

}  // namespace zotal
