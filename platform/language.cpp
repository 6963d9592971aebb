/*
 * Reads the gettext locale variables and turns them into a preference list of languages, each
 * followed by its parent. It picks the first language with a translation in the resources, and a
 * listed English stops the search. It then installs our translator and Qt's into the application.
 * The chosen language is kept in a file-level string that InstalledLanguage reads, and that string
 * stays empty until InstallTranslations succeeds.
 */
#include "language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace platform {

namespace {

// Set only after our translator has loaded and been installed; otherwise it stays empty.
QString installed;

// "de_DE.UTF-8@euro" is the language "de_DE".
QString LanguageOfLocale(const QString& locale) {
    QString name = locale;
    // The '.' cut runs first, then the '@' cut, so "sr@latin" with no dot still becomes "sr".
    for (const QChar end : {QChar('.'), QChar('@')}) {
        const qsizetype at = name.indexOf(end);
        if (at >= 0) {
            name.truncate(at);
        }
    }
    return name;
}

bool IsEnglishOnly(const QString& locale) {
    const QString name = LanguageOfLocale(locale);
    // No variable set at all counts as English only, just like C or POSIX.
    return name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX");
}

void AddWithParent(QStringList& list, const QString& language) {
    if (language.isEmpty()) {
        return;
    }
    const QString name = LanguageOfLocale(language);
    if (!name.isEmpty() && !list.contains(name)) {
        list.append(name);
    }
    // "pt_BR" also adds "pt" after it. A name that starts with '_' gets no parent. Entries already
    // listed are skipped, so "de_AT:de" gives de_AT, de.
    const qsizetype underscore = name.indexOf(QLatin1Char('_'));
    if (underscore > 0 && !list.contains(name.left(underscore))) {
        list.append(name.left(underscore));
    }
}

}  // namespace

LocaleVariables LocaleFromEnvironment() {
    return {qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
            qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")};
}

QStringList WantedLanguages(const LocaleVariables& locale) {
    QString messages = locale.lcAll;
    if (messages.isEmpty()) {
        messages = locale.lcMessages;
    }
    if (messages.isEmpty()) {
        messages = locale.lang;
    }
    if (IsEnglishOnly(messages)) {
        return {};
    }
    QStringList wanted;
    // LANGUAGE entries come first, then the messages locale: LANGUAGE "de_AT:fr" with LANG
    // "de_DE.UTF-8" gives de_AT, de, fr, de_DE.
    for (const QString& language : locale.language.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        AddWithParent(wanted, language);
    }
    AddWithParent(wanted, messages);
    return wanted;
}

QString TranslationFile(const QString& language) {
    return QStringLiteral(":/i18n/zotal_%1.qm").arg(language);
}

QString ChooseLanguage(const QStringList& wanted) {
    for (const QString& language : wanted) {
        // English is what the programs are written in: no file says it better.
        if (language == QLatin1String("en") || language.startsWith(QLatin1String("en_"))) {
            // English anywhere before a language with a file ends the search, even when later
            // entries have files.
            return {};
        }
        if (QFile::exists(TranslationFile(language))) {
            return language;
        }
    }
    return {};
}

QString InstalledLanguage() {
    return installed;
}

QString InstallTranslations() {
    const QString language = ChooseLanguage(WantedLanguages(LocaleFromEnvironment()));
    if (language.isEmpty()) {
        return {};
    }
    auto ours = std::make_unique<QTranslator>();
    // If loading fails, the unique_ptr deletes the translator; nothing is installed, and the
    // answer is English.
    if (!ours->load(TranslationFile(language))) {
        return {};
    }
    // The parent is set before install so the translator is deleted along with the application.
    ours->setParent(qApp);  // owned by the application from here on
    QCoreApplication::installTranslator(ours.release());
    // Qt's buttons and dialogs in the same language, where Debian's translations of Qt are.
    auto qt = std::make_unique<QTranslator>();
    // Qt's own translation is optional: if it fails to load, ours stays installed and the language
    // is still reported.
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qt->setParent(qApp);
        QCoreApplication::installTranslator(qt.release());
    }
    installed = language;
    return language;
}

}  // namespace platform
