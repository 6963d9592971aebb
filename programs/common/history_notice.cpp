/*
 * Shows, once, a message that the answer history left in the data folder, then deletes the file.
 * The check for the file runs at once and costs one status call. Reading, removing and showing
 * wait in a zero-delay timer until the message loop runs.
 */
#include "history_notice.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QTimer>
#include <system_error>

#include "history/history_files.h"
#include "platform/message_box.h"

namespace programs {

void ShowHistoryNotice(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / history::NoticeFile;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return;  // the usual start: one look, nothing more
    }
    // The lambda captures the path by value, because the caller's folder argument is gone by the
    // time the timer fires after app.Run starts.
    QTimer::singleShot(0, [file] {
        QFile notice(QString::fromStdString(file.string()));
        if (!notice.open(QIODevice::ReadOnly)) {
            return;
        }
        // At most 4096 bytes are read, so a longer notice is cut short, and trimming drops
        // surrounding blank lines.
        const QString text = QString::fromUtf8(notice.read(4096)).trimmed();
        notice.close();
        std::error_code ignored;
        // The file is removed before anything is shown, and even when it held only blanks, so the
        // same notice can never come back on a later start.
        std::filesystem::remove(file, ignored);
        if (!text.isEmpty()) {
            // The notice itself is the history's own words, written in English.
            platform::MessageBox(nullptr, text,
                                 QCoreApplication::translate("Resources", "Answer history"));
        }
    });
}

}  // namespace programs
