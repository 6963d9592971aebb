/*
 * Turns answer records into tab-separated lines of 22 fields tagged "z2", appends them to a file
 * and syncs it, and parses them back, dropping any line that is not a whole, well-formed record.
 * Escaped and Unescaped keep tabs, newlines and backslashes inside text from splitting fields or
 * lines. SpillLine and ParseLine must agree on the field order. Append refuses to grow the file
 * past MostSpillBytes, and Read stops collecting once it has more than that. Every open uses
 * O_NOFOLLOW, so a symbolic link at the path is not followed.
 */
#include "spill_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>

namespace history {

namespace {

// Lines with any other tag are skipped by ParseLine.
constexpr const char* Kind = "z2";
constexpr std::size_t FieldCount = 22;

// A tab inside a field becomes a backslash and 't', so the only raw tabs left in a line are the
// separators, and the only raw newline ends it.
std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

// A backslash before 't' or 'n' gives a tab or a newline, and before any other character gives
// that character, so a doubled backslash gives one. A lone backslash at the very end is kept as it
// is.
std::string Unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char next = text[++i];
            out += next == 't' ? '\t' : next == 'n' ? '\n' : next;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The whole field must be the number: "12x" or an empty field fails, so a truncated numeric field
// rejects the line.
template <typename Number>
bool ToNumber(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

std::optional<zotal::AnswerRecord> ParseLine(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    // The loop runs to i == size so that the last field is pushed as well; empty fields count, so
    // "a<TAB><TAB>b" gives three fields.
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i == line.size() || line[i] == '\t') {
            fields.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    // A line cut short by a crash usually has fewer than 22 fields and is dropped here.
    if (fields.size() != FieldCount || fields[0] != Kind) {
        return std::nullopt;
    }
    zotal::AnswerRecord r;
    // The mode must unescape to exactly one character, checked below.
    const std::string mode = Unescaped(fields[8]);
    int sent = 0;
    // `sent` is read as a number; any nonzero value counts as sent.
    const bool numbers = ToNumber(fields[2], r.time) && ToNumber(fields[3], r.sessionStart) &&
                         ToNumber(fields[4], r.setStart) && ToNumber(fields[7], r.level) &&
                         ToNumber(fields[9], r.top) && ToNumber(fields[10], r.bottom) &&
                         ToNumber(fields[11], r.third) && ToNumber(fields[12], r.result) &&
                         ToNumber(fields[16], r.helpsUsed) && ToNumber(fields[17], r.seconds) &&
                         ToNumber(fields[21], sent);
    // The outcome and the source must be names the zotal functions know, or the line is dropped.
    if (!numbers || mode.size() != 1 || !zotal::OutcomeFromName(Unescaped(fields[15]), r.outcome) ||
        !zotal::SourceFromStored(Unescaped(fields[18]), r)) {
        return std::nullopt;
    }
    r.uuid = Unescaped(fields[1]);
    r.program = Unescaped(fields[5]);
    r.child = Unescaped(fields[6]);
    r.mode = mode[0];
    r.answer = Unescaped(fields[13]);
    r.marks = Unescaped(fields[14]);
    r.machine = Unescaped(fields[19]);
    r.className = Unescaped(fields[20]);
    r.sent = sent != 0;
    return r;
}

}  // namespace

// The order here fixes the indices ParseLine reads. Numbers are written with to_string and text is
// escaped. The closing newline marks the line as whole for ReadSpillText.
std::string SpillLine(const zotal::AnswerRecord& r) {
    const std::string fields[FieldCount] = {Kind,
                                            Escaped(r.uuid),
                                            std::to_string(r.time),
                                            std::to_string(r.sessionStart),
                                            std::to_string(r.setStart),
                                            Escaped(r.program),
                                            Escaped(r.child),
                                            std::to_string(r.level),
                                            Escaped(std::string(1, r.mode)),
                                            std::to_string(r.top),
                                            std::to_string(r.bottom),
                                            std::to_string(r.third),
                                            std::to_string(r.result),
                                            Escaped(r.answer),
                                            Escaped(r.marks),
                                            zotal::OutcomeName(r.outcome),
                                            std::to_string(r.helpsUsed),
                                            std::to_string(r.seconds),
                                            Escaped(zotal::StoredSource(r)),
                                            Escaped(r.machine),
                                            Escaped(r.className),
                                            r.sent ? "1" : "0"};
    std::string line;
    for (std::size_t i = 0; i < FieldCount; ++i) {
        line += (i > 0 ? "\t" : "") + fields[i];
    }
    return line + "\n";
}

// Only text up to the last newline is parsed: "L1\nL2" yields only L1, since a tail with no
// newline is a line a crash cut short.
std::vector<zotal::AnswerRecord> ReadSpillText(const std::string& text) {
    std::vector<zotal::AnswerRecord> records;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos;
         start = end + 1, end = text.find('\n', start)) {
        if (auto record = ParseLine(std::string_view(text).substr(start, end - start))) {
            records.push_back(std::move(*record));
        }
    }
    return records;
}

// All lines are built first, so one write loop appends them at the end (O_APPEND).
std::string SpillFile::Append(const std::vector<zotal::AnswerRecord>& records) {
    std::string text;
    for (const auto& record : records) {
        text += SpillLine(record);
    }
    const int fd =
        ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return std::strerror(errno);
    }
    // If the current size plus the new text exceeds MostSpillBytes, nothing is written: a file 100
    // bytes short of the limit refuses 200 bytes. A failed fstat is reported as full too.
    struct stat info {};
    if (::fstat(fd, &info) != 0 ||
        static_cast<std::size_t>(info.st_size) + text.size() > MostSpillBytes) {
        ::close(fd);
        return "the spill file is full";
    }
    std::size_t done = 0;
    // write may write only part of the text; the loop goes on from `done`, and an interrupted call
    // is retried.
    while (done < text.size()) {
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            const std::string why = std::strerror(errno);
            ::close(fd);
            return why;
        }
        done += static_cast<std::size_t>(wrote);
    }
    // The records count as kept only when fsync succeeds; the empty string answers success.
    const bool synced = ::fsync(fd) == 0;
    const std::string why = synced ? std::string() : std::strerror(errno);
    ::close(fd);
    return why;
}

// A missing or unopenable file gives no records.
std::vector<zotal::AnswerRecord> SpillFile::Read() const {
    const int fd = ::open(file_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return {};
    }
    std::string text;
    char buffer[65536];
    // The size check comes after each read, so the chunk read once the text exceeds MostSpillBytes
    // is dropped.
    for (ssize_t got = 0;
         (got = ::read(fd, buffer, sizeof buffer)) > 0 && text.size() <= MostSpillBytes;) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return ReadSpillText(text);
}

// A missing file counts as empty; lstat looks at the path itself, not at what a link names.
bool SpillFile::Empty() const {
    struct stat info {};
    return ::lstat(file_.c_str(), &info) != 0 || info.st_size == 0;
}

void SpillFile::Clear() {
    ::unlink(file_.c_str());
}

}  // namespace history
