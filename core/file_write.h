#pragma once

// Writing the files the programs keep, so that they cannot be turned against their user: a
// symbolic link is never written through (in a folder others can write to, a link could aim our
// bytes at any file of the user's), and a file replaced whole is never left empty or half
// written: its new bytes go to a temporary file beside it, which takes its place only once all
// of them are on disk.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "file_fault.h"

namespace zotal {

// Writes `bytes` at `offset` of the existing file at `path` and has them on disk when it
// answers. Never creates the file, and leaves one that ends before `offset` alone.
FileFault UpdateFileInPlace(const std::filesystem::path& path, std::size_t offset,
                            std::string_view bytes);

// A file replaced whole, in two steps: made ready (the new bytes written beside it), then put in
// place. Until Commit() the file keeps its old bytes; dropped uncommitted, nothing changes.
class FileReplacement {
  public:
    // The file at `path`, new or replaced, to hold `bytes`.
    FileReplacement(std::filesystem::path path, std::string_view bytes);
    // The existing file at `path` (never created), its present bytes changed by `change`.
    FileReplacement(std::filesystem::path path, const std::function<void(std::string&)>& change);
    ~FileReplacement();
    FileReplacement(FileReplacement&& other) noexcept;
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    FileReplacement& operator=(FileReplacement&&) = delete;

    // None when the new bytes are ready to take the file's place.
    FileFault Fault() const { return fault_; }
    const std::filesystem::path& Path() const { return path_; }
    // Puts the new bytes in place; None when they are. A replacement is committed once.
    FileFault Commit();

  private:
    void Prepare(bool mayCreate, const std::function<void(std::string&)>& change);
    void Discard();

    std::filesystem::path path_;
    std::filesystem::path temporary_;
    FileFault fault_ = FileFault::None;
};

}  // namespace zotal
