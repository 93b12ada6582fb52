#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

/// Text whose copies share one buffer that never changes: a copy costs the
/// same however long the text, and an assignment puts new text in place
/// without touching the copies. The player's name is copied with the record
/// each time the game waits for input, and a name written into the settings
/// file by hand can hold millions of characters.
class SharedText {
public:
    SharedText() = default;
    SharedText(std::string text)
        : m_text(text.empty() ? nullptr : std::make_shared<const std::string>(std::move(text)))
    {
    }
    SharedText(const char* text) : SharedText(std::string(text)) {}

    const std::string& str() const { return m_text ? *m_text : none(); }
    operator std::string_view() const { return str(); }
    bool empty() const { return m_text == nullptr; }

    friend bool operator==(const SharedText& a, const SharedText& b)
    {
        return a.m_text == b.m_text || a.str() == b.str();
    }

private:
    static const std::string& none()
    {
        static const std::string text;
        return text;
    }

    std::shared_ptr<const std::string> m_text; // null: empty text
};

} // namespace engine
