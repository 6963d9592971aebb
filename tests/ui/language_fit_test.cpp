// The programs in each language they ship, window by window: every translated text has room in
// its place and nothing a child reads is covered or cut (the work window's own geometry check,
// screen_faults.h), a mnemonic only underlines a letter whose key does that command, and the
// caption's fixed fields hold their translation.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTranslator>

#include "core/caption.h"
#include "kit/modal_dialog.h"
#include "platform/language.h"
#include "screen_faults.h"
#include "ui/main_window.h"
#include "ui/shown_texts.h"
#include "work_window_fixture.h"

namespace {

using ui_test::Screen;
using ui_test::SettingsRecord;
using ui_test::WorkWindowFixture;

const char* const Languages[] = {"de", "fr", "es"};

// The program speaks `language` while this lives.
class Speaking {
  public:
    explicit Speaking(const char* language) {
        loaded_ = translator_.load(platform::TranslationFile(QString::fromLatin1(language)));
        QCoreApplication::installTranslator(&translator_);
    }
    ~Speaking() { QCoreApplication::removeTranslator(&translator_); }
    bool Loaded() const { return loaded_; }

  private:
    QTranslator translator_;
    bool loaded_ = false;
};

QString WithoutMnemonic(QString text) {
    return text.remove(QLatin1Char('&'));
}

// The letter a text underlines, lower case, or 0.
QChar Mnemonic(const QString& text) {
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    return at < 0 || at + 1 >= text.size() ? QChar() : text.at(at + 1).toLower();
}

// A button's text inside its own width: a push button's between its margins, a check box's or
// radio button's beside its mark.
void ExpectRoomFor(const QAbstractButton& button) {
    SCOPED_TRACE(button.text().toStdString());
    if (qobject_cast<const QPushButton*>(&button) != nullptr) {
        const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
        EXPECT_LE(button.fontMetrics().horizontalAdvance(WithoutMnemonic(button.text())) + margin,
                  button.width());
    } else {
        EXPECT_LE(button.sizeHint().width(), button.width());
    }
}

// The translated mnemonic underlines the English one's letter, or none.
void ExpectMnemonicKept(const char* context, const char* english) {
    const QString shown = QCoreApplication::translate(context, english);
    SCOPED_TRACE(shown.toStdString());
    const QChar letter = Mnemonic(shown);
    if (!letter.isNull()) {
        EXPECT_EQ(letter, Mnemonic(QString::fromLatin1(english)));
    }
}

TEST(LanguageFit, TheTitleWindowsMenuAndLinesFit) {
    for (const char* language : Languages) {
        for (const zotal::Variant* variant : {&zotal::Subtraction, &zotal::Addition}) {
            SCOPED_TRACE(std::string(language) + " " + std::string(variant->ProgramName));
            const Speaking speaking(language);
            ASSERT_TRUE(speaking.Loaded());
            ui_test::ProgramFixture f(*variant);
            f.StartUp();
            f.app->Start();
            auto* title = qobject_cast<ui::TMainWindow*>(f.app->MainWindow());
            ASSERT_NE(title, nullptr);
            title->showNormal();
            title->resize(640, 480);  // the smallest window the programs are made for
            QApplication::processEvents();

            EXPECT_NE(title->windowTitle().toStdString(), zotal::MakeTitleText(""));
            QMenuBar* bar = title->menuBar();
            const char* const english[] = {"&Tutorial", "&Paperwork Print", "Paperwork &Correct",
                                           "&Help",     "&Options",         "&Quit"};
            ASSERT_EQ(bar->actions().size(), 6);
            for (int i = 0; i < 6; ++i) {
                QAction* action = bar->actions().at(i);
                EXPECT_EQ(action->text(), QCoreApplication::translate("Resources", english[i]));
                ExpectMnemonicKept("Resources", english[i]);
                // No item is pushed into the bar's overflow.
                EXPECT_TRUE(bar->rect().contains(bar->actionGeometry(action))) << i;
            }

            const auto& graphics = title->Picture().Graphics();
            std::vector<QRectF> lines;
            for (std::size_t k = 0; k < 5; ++k) {
                const platform::DrawItem line = graphics[k]->Snapshot();
                EXPECT_TRUE(QRectF(0, 0, platform::Stage::Width, platform::Stage::Height)
                                .contains(line.ink))
                    << line.text.toStdString();
                for (const QRectF& other : lines) {
                    EXPECT_FALSE(other.intersects(line.ink)) << line.text.toStdString();
                }
                lines.push_back(line.ink);
            }
        }
    }
}

// What the work window shows in a language: the helps that draw the most words (the borrowed
// ten, the places' headings), every mode's buttons and the counters at their widest.
struct WorkCase {
    const char* name;
    const zotal::Variant* variant;
    int level;
    char mode;
    char key;  // a help to show, or 0
    int top;
    int bottom;
    int third;
};

const WorkCase WorkCases[] = {
    {"SubtractionChartBorrows", &zotal::Subtraction, 2, 'T', 'p', 13, 7, 0},
    {"SubtractionColumns", &zotal::Subtraction, 5, 'T', 'a', 1000, 999, 0},
    {"SubtractionStandardTest", &zotal::Subtraction, 3, 'S', 0, 81, 15, 0},
    {"SubtractionWorksheet", &zotal::Subtraction, 4, 'P', 'p', 400, 199, 0},
    {"AdditionChart", &zotal::Addition, 2, 'T', 'a', 19, 19, 0},
    {"AdditionThreeRows", &zotal::Addition, 6, 'D', 'p', 999, 999, 999},
    {"AdditionStandardTest", &zotal::Addition, 5, 'S', 0, 999, 999, 0},
    {"AdditionTest", &zotal::Addition, 3, 'X', 0, 99, 99, 0},
};

TEST(LanguageFit, NothingOnTheWorkWindowIsCoveredCutOrCramped) {
    for (const char* language : Languages) {
        const Speaking speaking(language);
        ASSERT_TRUE(speaking.Loaded());
        for (const WorkCase& c : WorkCases) {
            SCOPED_TRACE(std::string(language) + " " + c.name);
            WorkWindowFixture w(
                *c.variant, SettingsRecord("NNNNN", c.mode == 'P' ? 'T' : c.mode, c.level, "Mia"));
            w.f.program.settings.Mode = c.mode;
            w.SetEveryProblem(c.top, c.bottom, c.third);
            w.f.program.drill.RightCount = 25;  // all three penguins, and a score of 304
            w.f.program.drill.WrongCount = 25;
            ASSERT_NE(w.Open(), nullptr);
            if (c.key != 0) {
                w.Key(c.key);
            } else {
                w.window->PaintAll();
            }
            for (const std::string& fault : Screen(w).Faults()) {
                ADD_FAILURE() << fault;
            }
            for (const QAbstractButton* button :
                 w.window->Client()->findChildren<QAbstractButton*>()) {
                ExpectRoomFor(*button);
            }
            // The caption shows the translated mode, whose field is fifteen characters.
            const zotal::CaptionTexts parts = ui::ShownCaptionTexts(*c.variant);
            const zotal::CaptionTexts english = zotal::EnglishCaptionTexts(*c.variant);
            for (const auto& [shown, source] : {std::pair{parts.tutorial, english.tutorial},
                                                {parts.drill, english.drill},
                                                {parts.test, english.test},
                                                {parts.standard, english.standard}}) {
                EXPECT_EQ(QString::fromLatin1(shown.c_str()),
                          QCoreApplication::translate("Caption", source.c_str()));
            }
            EXPECT_EQ(
                w.window->windowTitle(),
                QString::fromLatin1(
                    zotal::ComposeCaption(parts, c.level, c.mode == 'P' ? 'T' : c.mode).c_str()));
        }
        for (const char* english :
             {"&Exit", "&Key", "&New", "&Answer", "&Table", "&Picture", "C&L", "&B-", "&C+"}) {
            ExpectMnemonicKept("WorkWindow", english);
        }
    }
}

TEST(LanguageFit, EveryOptionHasRoomInTheDialog) {
    for (const char* language : Languages) {
        const Speaking speaking(language);
        ASSERT_TRUE(speaking.Loaded());
        for (const zotal::Variant* variant : {&zotal::Subtraction, &zotal::Addition}) {
            SCOPED_TRACE(std::string(language) + " " + std::string(variant->ProgramName));
            ui_test::ProgramFixture f(*variant);
            f.StartUp();
            f.app->Start();
            auto* title = qobject_cast<ui::TMainWindow*>(f.app->MainWindow());
            ASSERT_NE(title, nullptr);
            title->showNormal();
            title->resize(640, 480);
            QApplication::processEvents();
            EXPECT_TRUE(zotal::testing::WithModal(
                [&] { title->CmOptions(); },
                [](QWidget& dialog) {
                    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
                        ExpectRoomFor(*button);
                        EXPECT_TRUE(dialog.rect().contains(button->geometry()));
                    }
                    for (const QGroupBox* group : dialog.findChildren<QGroupBox*>()) {
                        SCOPED_TRACE(group->title().toStdString());
                        EXPECT_LT(group->fontMetrics().horizontalAdvance(group->title()),
                                  group->width() - 20);
                    }
                }));
        }
    }
}

}  // namespace
