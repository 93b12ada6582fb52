#pragma once

#include <QGroupBox>

namespace platform {

/// A frame with a caption around a group of controls, placed inside it in
/// twips from the frame's own top-left corner. The option buttons directly
/// inside one frame form one group.
class Frame : public QGroupBox {
    Q_OBJECT
public:
    Frame(const QString& caption, QWidget* parent);
};

} // namespace platform
