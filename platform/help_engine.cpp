/*
 * Shows a bundled HTML help file in one help window held by the HelpEngine singleton. ShowIndex
 * reads the page from ":/help/", using the translated name that HelpFileIn finds for the installed
 * language. It reuses the window while the same owner asks again, and replaces it when the owner
 * changes. HelpWindowSize, HelpTitle and FirstHeading set the window's size and title. Quit closes
 * the window only for its owner; window_ and owner_ are QPointers, so a destroyed window or owner
 * reads as null.
 */
#include "help_engine.h"

#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

#include "language.h"
#include "message_box.h"

namespace platform {

namespace {

// A help page wants about this much room to read as a page rather than a column of words.
constexpr QSize ReadableSize(600, 440);
// What a small screen keeps free round the window (the desktop's panels, the window's frame).
constexpr double SmallScreenShare = 0.9;

class HelpWindow final : public QTextBrowser {
  public:
    explicit HelpWindow(QWidget* owner) : QTextBrowser(owner) {}

  protected:
    // Only a bare Escape closes the window; Shift+Escape and every other key go on to the browser.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            close();
            return;
        }
        QTextBrowser::keyPressEvent(event);
    }
};

// Walks the blocks in order and returns the first heading that has non-blank text, trimmed; it
// returns an empty string when there is none.
QString FirstHeading(const QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0 && !block.text().trimmed().isEmpty()) {
            return block.text().trimmed();
        }
    }
    return {};
}

}  // namespace

QSize HelpWindowSize(QSize available) {
    // The readable size is capped at 90% of the room but never goes below the share. A 1920 width
    // gives max(960, min(600, 1728)) = 960. A 480 height gives max(360, min(440, 432)) = 432.
    const auto side = [](int room, int share, int readable) {
        const int most = static_cast<int>(room * SmallScreenShare);
        return std::max(share, std::min(readable, most));
    };
    return {side(available.width(), available.width() / 2, ReadableSize.width()),
            side(available.height(), available.height() * 3 / 4, ReadableSize.height())};
}

QString HelpFileIn(const QString& file, const QString& language) {
    if (language.isEmpty()) {
        return file;
    }
    // With "de", "index.hlp" becomes "index_de.hlp" and "index" becomes "index_de". The English
    // name is kept unless the translated page exists among the resources.
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    const QString translated = dot < 0
                                   ? file + QLatin1Char('_') + language
                                   : file.left(dot) + QLatin1Char('_') + language + file.mid(dot);
    return QFile::exists(QStringLiteral(":/help/") + translated) ? translated : file;
}

QString HelpTitle(const QTextDocument& document, const QString& file) {
    const QString title = document.metaInformation(QTextDocument::DocumentTitle).trimmed();
    if (!title.isEmpty()) {
        return title;
    }
    const QString heading = FirstHeading(document);
    return heading.isEmpty() ? file : heading;
}

HelpEngine& HelpEngine::Instance() {
    static HelpEngine engine;
    return engine;
}

bool HelpEngine::ShowIndex(QWidget* owner, const QString& file) {
    QFile source(QStringLiteral(":/help/") + HelpFileIn(file, InstalledLanguage()));
    if (!source.open(QIODevice::ReadOnly)) {
        MessageBox(owner,
                   QCoreApplication::translate("Kit", "Cannot find the help file %1.").arg(file),
                   QCoreApplication::translate("Kit", "Help"));
        return false;
    }
    const QString html = QString::fromUtf8(source.readAll());
    // A new window is made when none exists, including after it was destroyed, or when a different
    // owner asks.
    if (!window_ || owner_ != owner) {
        if (window_) {
            window_->deleteLater();
        }
        window_ = new HelpWindow(owner);  // owned by the window that asked
        window_->setWindowFlag(Qt::Window, true);
        window_->setOpenLinks(true);
        window_->setObjectName(QStringLiteral("help"));
        owner_ = owner;
        QScreen* screen = owner != nullptr && owner->screen() != nullptr
                              ? owner->screen()
                              : QGuiApplication::primaryScreen();
        const QRect available = screen->availableGeometry();
        QRect place(QPoint(), HelpWindowSize(available.size()));
        place.moveCenter(available.center());
        window_->setGeometry(place);
        QFont font = window_->font();
        // The font's pixel size is 1/60 of the free height, at least 14: a height of 1080 gives
        // 18.
        font.setPixelSize(std::max(14, available.height() / 60));
        window_->setFont(font);
    }
    // The page and title are loaded again even when the window is reused.
    window_->setHtml(html);
    window_->setWindowTitle(HelpTitle(*window_->document(), file));
    window_->show();
    window_->raise();
    window_->activateWindow();
    return true;
}

void HelpEngine::Quit(QWidget* owner) {
    // A call from any other owner leaves the window open.
    if (window_ && owner_ == owner) {
        window_->close();
        window_->deleteLater();
        window_ = nullptr;
    }
}

}  // namespace platform
