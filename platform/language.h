#pragma once

// The language the programs speak: the desktop's, as the locale variables name it, when the
// program carries a translation for it (":/i18n/zotal_<language>.qm"); otherwise English,
// which is built in and loads no file at all. Qt's own texts (its buttons and dialogs) follow
// with Debian's translations of Qt where they are installed.

#include <QString>
#include <QStringList>

namespace platform {

// The locale variables as the C library reads them for messages.
struct LocaleVariables {
    QString language;  // LANGUAGE: a list of languages by preference, "de:fr"
    QString lcAll;
    QString lcMessages;
    QString lang;
};

LocaleVariables LocaleFromEnvironment();

// The languages wanted, best first ("de_AT", "de", "fr"), as gettext takes them: LC_ALL, then
// LC_MESSAGES, then LANG name the locale; LANGUAGE goes before it unless that locale is C or
// POSIX (or none is set), which means English whatever LANGUAGE says.
QStringList WantedLanguages(const LocaleVariables& locale);

// The program's translation file for `language`, "zotal_de" in the resources' "i18n" folder.
QString TranslationFile(const QString& language);

// The first wanted language that has a translation file, or empty for English.
QString ChooseLanguage(const QStringList& wanted);

// Installs the translations of the desktop's language into the application (ours and Qt's);
// answers the language, or empty for English.
QString InstallTranslations();
// The language InstallTranslations installed; empty for English.
QString InstalledLanguage();

}  // namespace platform
