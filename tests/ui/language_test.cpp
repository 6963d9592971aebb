// Which language a program speaks: the desktop's locale variables as the C library reads them,
// the first wanted language the program has a translation for, English otherwise; and the help
// page of that language beside the English one.

#include <gtest/gtest.h>

#include "platform/help_engine.h"
#include "platform/language.h"

namespace {

using platform::LocaleVariables;

// The four strings of each case are, by the case names, LANGUAGE, LC_ALL, LC_MESSAGES and LANG;
// the first non-empty of the last three gives the locale, and its encoding and @modifier are
// dropped.
TEST(Language, WantedLanguagesFollowTheLocaleVariables) {
    struct Case {
        const char* name;
        LocaleVariables locale;
        QStringList wanted;
    };
    // Worked case: LANGUAGE fr:de_AT with LANG es_ES.UTF-8 gives each listed entry, a country form
    // followed by its bare language, then the locale's two forms. With a C, C.UTF-8 or POSIX
    // locale, or none set, the list is empty and LANGUAGE counts for nothing.
    const Case cases[] = {
        {"LangAlone", {"", "", "", "de_DE.UTF-8"}, {"de_DE", "de"}},
        {"MessagesOverLang", {"", "", "es_ES.UTF-8", "de_DE.UTF-8"}, {"es_ES", "es"}},
        {"AllOverMessages", {"", "fr_FR.UTF-8", "es_ES.UTF-8", "de_DE"}, {"fr_FR", "fr"}},
        {"LanguageListFirst",
         {"fr:de_AT", "", "", "es_ES.UTF-8"},
         {"fr", "de_AT", "de", "es_ES", "es"}},
        {"ModifierDropped", {"", "", "", "de_DE@euro"}, {"de_DE", "de"}},
        // C and POSIX mean English, whatever LANGUAGE asks for.
        {"CLocale", {"de", "", "", "C"}, {}},
        {"CUtf8", {"de", "C.UTF-8", "", "de_DE.UTF-8"}, {}},
        {"Posix", {"", "", "POSIX", "de_DE.UTF-8"}, {}},
        {"NothingSet", {"de", "", "", ""}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::WantedLanguages(c.locale), c.wanted);
    }
}

TEST(Language, TheFirstShippedLanguageIsChosenAndEnglishNeedsNoFile) {
    struct Case {
        const char* name;
        QStringList wanted;
        QString chosen;
    };
    // Country: de_AT has no translation but de has. EnglishFirst: en_GB comes before de, and the
    // empty result means English, which needs no file. NoneShipped and Nothing also end in
    // English.
    const Case cases[] = {
        {"Country", {"de_AT", "de"}, "de"},
        {"FirstShipped", {"pt_BR", "pt", "fr", "de"}, "fr"},
        {"EnglishFirst", {"en_GB", "en", "de"}, ""},
        {"NoneShipped", {"pt_BR", "pt"}, ""},
        {"Nothing", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::ChooseLanguage(c.wanted), c.chosen);
    }
    // Each of de, fr and es is chosen as itself.
    for (const char* language : {"de", "fr", "es"}) {
        EXPECT_EQ(platform::ChooseLanguage({language}), language);
    }
}

TEST(Language, TheHelpPageOfTheLanguageStandsBesideTheEnglishOne) {
    struct Case {
        const char* file;
        const char* language;
        const char* page;
    };
    // The language goes after an underscore before the extension; for pt and for the empty
    // language the English name comes back unchanged.
    const Case cases[] = {
        {"zosubh.hlp", "de", "zosubh_de.hlp"}, {"zoaddh.hlp", "fr", "zoaddh_fr.hlp"},
        {"zoaddh.hlp", "es", "zoaddh_es.hlp"}, {"zosubh.hlp", "pt", "zosubh.hlp"},
        {"zosubh.hlp", "", "zosubh.hlp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.language);
        EXPECT_EQ(platform::HelpFileIn(c.file, c.language), c.page);
    }
}

}  // namespace
