#include "help_engine.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBrowser>

#include "message_box.h"

namespace platform {

HelpEngine& HelpEngine::Instance() {
    static HelpEngine engine;
    return engine;
}

bool HelpEngine::ShowIndex(QWidget* owner, const QString& file) {
    QFile source(QStringLiteral(":/help/") + file);
    if (!source.open(QIODevice::ReadOnly)) {
        MessageBox(owner, QStringLiteral("Cannot find the help file %1.").arg(file),
                   QStringLiteral("Help"));
        return false;
    }
    const QString html = QString::fromUtf8(source.readAll());
    if (!window_ || owner_ != owner) {
        if (window_) {
            window_->deleteLater();
        }
        window_ = new QTextBrowser(owner);  // owned by the window that asked
        window_->setWindowFlag(Qt::Window, true);
        window_->setOpenLinks(true);
        window_->setObjectName(QStringLiteral("help"));
        owner_ = owner;
        const QSize screen = QGuiApplication::primaryScreen()->availableSize();
        window_->resize(screen.width() / 2, screen.height() * 3 / 4);
        QFont font = window_->font();
        font.setPixelSize(std::max(14, screen.height() / 60));
        window_->setFont(font);
    }
    window_->setWindowTitle(QStringLiteral("Help - ") + file);
    window_->setHtml(html);
    window_->show();
    window_->raise();
    window_->activateWindow();
    return true;
}

void HelpEngine::Quit(QWidget* owner) {
    if (window_ && owner_ == owner) {
        window_->close();
        window_->deleteLater();
        window_ = nullptr;
    }
}

}  // namespace platform
