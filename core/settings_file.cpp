/*
 * Reads and writes this program's fixed-byte record at the variant's offset in the shared settings
 * file. ReadSettingsFrom copies the disk bytes into FileRecord, DecodeRecord spreads them into
 * Settings, and BuildCaption then sets the caption and the level's layout. SaveSettings goes the
 * other way: it patches the Settings fields into a copy of FileRecord, so bytes no field owns go
 * back exactly as last read, and it adopts the copy only once the write succeeds.
 */
#include "settings_file.h"

#include <algorithm>

#include "caption.h"
#include "decimal_field.h"
#include "entry_direction.h"
#include "file_bytes.h"
#include "file_write.h"
#include "program.h"

namespace zotal {

namespace {

namespace byte = settings_record;
static_assert(byte::Newline == SettingsRecordSize - 1, "the newline ends the record");
static_assert(byte::NameWidth + 1 == std::tuple_size_v<decltype(Settings::Name)>,
              "the name field fills Name up to its terminator");

constexpr int DiskRecordSize = SettingsRecordSize + 1;

void DecodeRecord(Program& program) {
    Settings& s = program.settings;
    const FixedText<SettingsRecordSize>& record = s.FileRecord;
    s.Level = static_cast<int16_t>(
        ParseDecimalField({record.data() + byte::Level, byte::LevelWidth}).value_or(0));
    s.SubtractWrong = record[byte::SubtractWrong];
    s.DivideByTime = record[byte::DivideByTime];
    s.DeductLookup = record[byte::DeductLookup];
    s.DeductPicture = record[byte::DeductPicture];
    s.DeductAnswer = record[byte::DeductAnswer];
    s.NoBreak = record[byte::NoBreak];
    s.Mode = record[byte::Mode];
    // The break interval is not taken from the record; every read sets it to 10.
    s.BreakInterval = 10;

    std::copy_n(record.begin() + byte::Name, byte::NameWidth, s.Name.begin());
    s.Name[byte::NameWidth] = '\0';
    // The name ends at its first blank after the first character.
    std::replace(s.Name.begin() + 1, s.Name.end(), ' ', '\0');

    // A level below 1 turns the entry direction to 'r', overriding the 'l' that ReadSettingsFrom
    // set before decoding.
    if (s.Level < 1) {
        SetDirection(program.drill, 'r');
    }
}

}  // namespace

void ReadSettings(Program& program) {
    const auto offset = static_cast<std::size_t>(program.variant->SettingsOffset);
    const std::optional<std::string> file =
        ReadFilePrefix(DataFile(program, SettingsFileName), offset + DiskRecordSize);
    ReadSettingsFrom(program, file ? &*file : nullptr);
}

void ReadSettingsFrom(Program& program, const std::string* file) {
    program.layout = StartLayout;
    SetDirection(program.drill, 'l');

    // The record is read as fixed bytes: 0 to 98 as they stand, then the newline. What a short
    // file lacks keeps the bytes last read (zero at first start).
    const auto offset = static_cast<std::size_t>(program.variant->SettingsOffset);
    // A missing file or one shorter than the offset leaves FileRecord untouched, so DecodeRecord
    // works on the bytes last read.
    if (file != nullptr && file->size() >= offset) {
        std::array<char, DiskRecordSize> disk{};
        const std::size_t got = std::min<std::size_t>(file->size() - offset, DiskRecordSize);
        std::copy_n(file->begin() + static_cast<std::ptrdiff_t>(offset), got, disk.begin());
        FixedText<SettingsRecordSize>& record = program.settings.FileRecord;
        std::copy_n(disk.begin(), std::min<std::size_t>(got, byte::Newline), record.begin());
        // A full record ending in CR LF stores its newline as a single '\n'. With at least 100
        // bytes but no CR LF, byte 99 is kept as read; with fewer, it keeps its old value. For
        // example, if exactly 100 bytes remain after the offset, got is 100, so byte 99 is copied
        // raw.
        if (got == DiskRecordSize && disk[byte::Newline] == '\r' &&
            disk[byte::Newline + 1] == '\n') {
            record[byte::Newline] = '\n';
        } else if (got >= SettingsRecordSize) {
            record[byte::Newline] = disk[byte::Newline];
        }
    }

    DecodeRecord(program);
    BuildCaption(program);
}

void BuildCaption(Program& program) {
    const Variant& variant = *program.variant;
    Settings& s = program.settings;
    SetText(s.Caption, ComposeCaption(program.captionTexts, s.Level, s.Mode));
    // The layout follows the level only inside the variant's table; a level out of range keeps the
    // layout set before, which is StartLayout after a read.
    if (s.Level >= 0 && s.Level < variant.LevelCount) {
        program.layout = variant.Layouts[static_cast<std::size_t>(s.Level)];
    }
}

FileFault SaveSettings(Program& program) {
    Settings& s = program.settings;
    // The record as last read or written: it changes only once the file holds the new one.
    FixedText<SettingsRecordSize> record = s.FileRecord;
    record[byte::SubtractWrong] = s.SubtractWrong;
    record[byte::DivideByTime] = s.DivideByTime;
    record[byte::DeductLookup] = s.DeductLookup;
    record[byte::DeductPicture] = s.DeductPicture;
    record[byte::DeductAnswer] = s.DeductAnswer;
    record[byte::Mode] = s.Mode;
    FixedText<8> number{};
    FormatText(number, "%2d", static_cast<int>(s.Level));
    std::copy_n(number.begin(), byte::LevelWidth, record.begin() + byte::Level);
    FormatText(number, "%3d", static_cast<int>(s.BreakInterval));
    std::copy_n(number.begin(), byte::BreakIntervalWidth, record.begin() + byte::BreakInterval);
    const std::string_view name = Text(s.Name);
    // The field is zeroed first, so a shorter name leaves zeros rather than old characters; a name
    // longer than 20 characters is cut.
    std::fill_n(record.begin() + byte::Name, byte::NameWidth, '\0');
    std::copy_n(name.begin(), std::min(name.size(), byte::NameWidth), record.begin() + byte::Name);
    record[byte::Newline] = '\n';
    record[byte::NoBreak] = s.NoBreak;

    std::array<char, DiskRecordSize> disk{};
    std::copy_n(record.begin(), byte::Newline, disk.begin());
    disk[byte::Newline] = '\r';
    disk[byte::Newline + 1] = '\n';
    // Only the own record is written, and it is on disk when SAVE returns: a power cut right
    // after must not lose it.
    const FileFault fault =
        UpdateFileInPlace(DataFile(program, SettingsFileName),
                          static_cast<std::size_t>(program.variant->SettingsOffset),
                          std::string_view(disk.data(), disk.size()));
    // FileRecord takes the new bytes only after a successful write, so after a failed save it
    // still matches the file.
    if (fault == FileFault::None) {
        s.FileRecord = record;
    }
    return fault;
}

}  // namespace zotal
