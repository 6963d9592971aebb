#pragma once

// A child's name as the report shows it. A name is text, never markup or layout: whatever a
// history holds, a name cannot format a message, forge a line of `--summary`, or turn the
// direction of the text around it. The empty name (none set in the options) is never confused
// with a child named "(no name)".

#include <QString>
#include <string>

namespace report {

// What the window and the PDF show for the empty name, in italics.
inline constexpr const char* NoName = "(no name)";

// The name with what could break or turn a line written out: "\n", "\r", "\t", other control
// characters, direction marks and line separators as "U+202E", a backslash as "\\". Empty for
// the empty name.
std::string EscapedName(const std::string& child);

// The escaped name isolated from the text around it (U+2068 ... U+2069), so that a
// right-to-left name does not reorder what follows it; NoName for the empty name.
QString ShownName(const std::string& child);

// The name inside a sentence of plain text: the isolated name, or "the child without a name".
QString NameInSentence(const std::string& child);

// The name as HTML: escaped and isolated, the empty name as NoName in italics.
QString NameHtml(const std::string& child);

}  // namespace report
