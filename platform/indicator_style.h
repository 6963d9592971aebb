#pragma once

// The look of the kit's radio buttons and check boxes: their round or square mark grows and
// shrinks with the control's text, so the stage's scaling takes it along and a mark never
// stands tiny beside large text or cut off in a small control.

class QStyle;

namespace platform {

// One style for every such control of the application, made on first use; it goes with the
// application object.
QStyle* IndicatorStyle();

}  // namespace platform
