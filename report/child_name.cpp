/*
 * Prepares a child's name for display. Control, direction-setting and line-breaking characters are
 * written out as escapes so they cannot disturb the text around the name. Non-empty names are then
 * wrapped in first-strong and pop directional isolates, so a right-to-left name keeps its own
 * direction without reordering what follows. An empty name becomes NoName, or a translated phrase
 * inside sentences.
 */
#include "child_name.h"

#include <QCoreApplication>
#include <QList>

namespace report {

namespace {

constexpr char16_t FirstStrongIsolate = 0x2068;
constexpr char16_t PopDirectionalIsolate = 0x2069;

// Controls, and the characters that set the direction of text or break a line.
bool WrittenOut(char32_t c) {
    // Covers C0 controls, DEL and C1 controls, the Arabic letter mark, the left-to-right and
    // right-to-left marks, the embeddings and overrides, the isolates, and the line and paragraph
    // separators.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x2028 ||
           c == 0x2029;
}

QString Escaped(const QString& name) {
    QString text;
    for (const char32_t c : name.toUcs4()) {
        // The backslash is doubled so that a name really containing "\n" stays distinct from an
        // escaped newline.
        if (c == '\\') {
            text += QStringLiteral("\\\\");
        } else if (c == '\n') {
            text += QStringLiteral("\\n");
        } else if (c == '\r') {
            text += QStringLiteral("\\r");
        } else if (c == '\t') {
            text += QStringLiteral("\\t");
        } else if (WrittenOut(c)) {
            // Written as at least four uppercase hex digits; for example, 0x7 becomes "U+0007" and
            // 0x202E becomes "U+202E".
            text += QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QChar(u'0')).toUpper();
        } else {
            text += QString::fromUcs4(&c, 1);
        }
    }
    return text;
}

QString Isolated(const std::string& child) {
    return QChar(FirstStrongIsolate) + Escaped(QString::fromStdString(child)) +
           QChar(PopDirectionalIsolate);
}

}  // namespace

std::string EscapedName(const std::string& child) {
    return Escaped(QString::fromStdString(child)).toStdString();
}

QString ShownName(const std::string& child) {
    return child.empty() ? QString::fromLatin1(NoName) : Isolated(child);
}

QString NameInSentence(const std::string& child) {
    return child.empty() ? QCoreApplication::translate("Report", "the child without a name")
                         : Isolated(child);
}

QString NameHtml(const std::string& child) {
    // The HTML escaping comes after isolating, so a '<' or '&' in a name shows literally.
    return child.empty() ? QStringLiteral("<i>%1</i>").arg(QString::fromLatin1(NoName))
                         : Isolated(child).toHtmlEscaped();
}

}  // namespace report
