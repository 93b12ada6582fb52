#pragma once

#include <QPointer>

#include <utility>

/// The one instance of a secondary window while it is loaded. The window is
/// created, and so loaded, on first use; closing it unloads it (it is deleted
/// once the event loop next runs), which empties the instance, so the next
/// use creates and loads it afresh. A window still open when the instance
/// ends goes with it.
template <class Window> class WindowInstance {
public:
    WindowInstance() = default;
    WindowInstance(const WindowInstance&) = delete;
    WindowInstance& operator=(const WindowInstance&) = delete;
    WindowInstance(WindowInstance&& other) noexcept : m_window(std::exchange(other.m_window, nullptr)) {}
    WindowInstance& operator=(WindowInstance&& other) noexcept
    {
        if (this != &other) {
            delete m_window.data();
            m_window = std::exchange(other.m_window, nullptr);
        }
        return *this;
    }
    ~WindowInstance() { delete m_window.data(); }

    /// The loaded window; created with `arguments` when there is none.
    template <class... Arguments> Window& load(Arguments&&... arguments)
    {
        if (!m_window) {
            m_window = new Window(std::forward<Arguments>(arguments)...);
            m_window->setAttribute(Qt::WA_DeleteOnClose);
        }
        return *m_window;
    }

    Window* get() const { return m_window.data(); }
    Window* operator->() const { return m_window.data(); }
    explicit operator bool() const { return !m_window.isNull(); }

private:
    QPointer<Window> m_window;
};
