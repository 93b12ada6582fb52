#pragma once

#include <QLabel>

namespace platform {

/// A message panel: a raised, bevelled plate with a centred caption.
class Panel : public QLabel {
    Q_OBJECT
public:
    Panel(QWidget* parent, QColor text, QColor back);
};

} // namespace platform
