#pragma once

// The application object: makes the main window, puts a key table in force and runs the
// message loop until the main window closes. The key table in force is consulted before any
// control sees a key; a key it names becomes a command of the kit window it was typed in.

#include <QObject>
#include <memory>
#include <string>

#include "kit_caches.h"
#include "resources.h"

class QKeyEvent;

namespace platform {

class TGWindow;

class TApplication : public QObject {
    Q_OBJECT

  public:
    explicit TApplication(std::string name);
    ~TApplication() override;

    static TApplication* Instance();

    // Instance set-up, then the message loop; answers the exit status.
    int Run();
    // Instance set-up alone: the main window is made and shown (tests drive it from here).
    void Start() { InitInstance(); }

    void SetKeyTable(const KeyTable* table) { keyTable_ = table; }
    const KeyTable* KeyTableInForce() const { return keyTable_; }
    TGWindow* MainWindow() const { return mainWindow_.get(); }
    KitCaches& Caches() { return *caches_; }
    const std::string& Name() const { return name_; }

    // While > 0, no key is turned into a command (a blocking step holds them).
    void HoldKeys(bool on) { keysHeld_ += on ? 1 : -1; }

    // The command `table` names for this key press, or 0.
    static int CommandFor(const KeyTable& table, const QKeyEvent& event);

  protected:
    virtual void InitMainWindow() = 0;
    // Creates and shows the main window; a program adds its key table after this.
    virtual void InitInstance();
    void SetMainWindow(std::unique_ptr<TGWindow> window);

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::string name_;
    std::unique_ptr<KitCaches> caches_;  // outlives the windows
    std::unique_ptr<TGWindow> mainWindow_;
    const KeyTable* keyTable_ = nullptr;
    int keysHeld_ = 0;
};

}  // namespace platform
