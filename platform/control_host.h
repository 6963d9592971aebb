#pragma once

class QWidget;

namespace platform {

class Stage;

// A window or dialog that holds controls: their Qt parent, their placement, and where their
// notifications go (a click arrives as Command(id)).
class ControlHost {
  public:
    virtual ~ControlHost() = default;
    virtual QWidget* Client() const = 0;
    virtual Stage& ClientStage() = 0;
    virtual void Command(int id) = 0;
};

}  // namespace platform
