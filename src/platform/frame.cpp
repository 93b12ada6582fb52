/*
 * Builds the captioned frame by handing caption and parent to QGroupBox.
 */
#include "frame.h"

namespace platform {

Frame::Frame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

} // namespace platform
