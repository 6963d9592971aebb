/*
 * Serves a start-up measurement: when the probe variable is set, an event filter on the window
 * waits for its first paint. On the next turn of the event loop it reads resident memory and
 * thread count from /proc/self/status, prints them on one line and quits the application. A value
 * the file does not give prints as -1.
 */
#include "startup_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace platform {

namespace {

// A number of /proc/self/status, e.g. "VmRSS" (kilobytes) or "Threads"; -1 when not found.
long StatusValue(const QByteArray& key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key + ':')) {
            // "VmRSS:   12345 kB" gives 12345: the text after the colon, trimmed, up to the first
            // space.
            return line.mid(key.size() + 1).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

class FirstPaint final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Returning false lets the paint still reach the window.
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            // After this paint has been delivered.
            QTimer::singleShot(0, [] {
                std::printf("rss-kb=%ld threads=%ld\n", StatusValue("VmRSS"),
                            StatusValue("Threads"));
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

  private:
    bool done_ = false;
};

}  // namespace

void InstallStartupProbe(QWidget* window) {
    // A variable set to an empty value counts as unset.
    if (window == nullptr || qEnvironmentVariableIsEmpty("ZOTAL_STARTUP_PROBE")) {
        return;
    }
    window->installEventFilter(new FirstPaint(window));  // owned by the window
}

}  // namespace platform
