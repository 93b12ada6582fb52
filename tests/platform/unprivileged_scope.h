#pragma once

// The settings tests' way of meeting folders that cannot be written: root may
// write anywhere, so a test running as root acts as "nobody" for a while.

#include <sys/types.h>
#include <unistd.h>

/// Acts as the unprivileged user "nobody" while it lives, when the test runs as root (who may write
/// anywhere).
class UnprivilegedScope {
public:
    UnprivilegedScope()
    {
        if (::geteuid() == 0 && ::seteuid(nobody) == 0)
            m_wasRoot = true;
    }
    ~UnprivilegedScope()
    {
        if (m_wasRoot) [[maybe_unused]]
            const int restored = ::seteuid(0);
    }
    UnprivilegedScope(const UnprivilegedScope&) = delete;
    UnprivilegedScope& operator=(const UnprivilegedScope&) = delete;

private:
    static constexpr uid_t nobody = 65534;
    bool m_wasRoot = false;
};
