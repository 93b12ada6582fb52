#pragma once

#include "checks/index_check.h"

#include <array>

namespace platform {

/// A control array indexed First..Last, as the windows' button, badge and cell
/// arrays are: `play(1)`, `flasher(15)`. The window owns the controls (Qt
/// parent); the array only names them.
template <class Control, int First, int Last> class ControlArray {
public:
    Control* operator()(int index) const
    {
        checks::checkIndex(index, First, Last, "control");
        return m_controls[static_cast<std::size_t>(index - First)];
    }
    void set(int index, Control* control)
    {
        checks::checkIndex(index, First, Last, "control");
        m_controls[static_cast<std::size_t>(index - First)] = control;
    }
    static constexpr int first() { return First; }
    static constexpr int last() { return Last; }
    auto begin() const { return m_controls.begin(); }
    auto end() const { return m_controls.end(); }

private:
    std::array<Control*, Last - First + 1> m_controls{};
};

} // namespace platform
