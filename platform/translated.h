#pragma once

// Texts kept in English (the engine's, the resources') shown in the user's language: looked up
// in `context` with the English text as the key, and the English itself where no translation
// has it.

#include <QCoreApplication>
#include <QString>
#include <string>
#include <string_view>

namespace platform {

inline QString Translated(const char* context, std::string_view english) {
    return QCoreApplication::translate(context, std::string(english).c_str());
}

// The same as the kit's one-byte texts (ISO-8859-1), or `english` itself when the translation
// has a letter such a text cannot hold.
inline std::string TranslatedLatin1(const char* context, std::string_view english) {
    const QString text = Translated(context, english);
    const QByteArray bytes = text.toLatin1();
    if (QString::fromLatin1(bytes) != text) {
        return std::string(english);
    }
    return bytes.toStdString();
}

}  // namespace platform
