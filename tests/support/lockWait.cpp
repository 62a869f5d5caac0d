/*
 * Tells one thread of a test when another thread's session is blocked: named passes the session's
 * process id through a promise, and seen waits for it, then polls pg_locks for a lock not yet
 * granted. An object serves one wait, as a promise takes its value only once.
 */
#include "support/lockWait.h"

#include <thread>

namespace support {

LockWait::LockWait() : m_pid(m_named.get_future().share())
{}

void LockWait::named(db::Connection &waiting)
{
    m_named.set_value(waiting.driver() == db::Driver::PostgreSQL
                          ? db::toInt(waiting.Open(QStringLiteral("SELECT pg_backend_pid()")).value(0, 0))
                          : 0);
}

bool LockWait::seen(db::Connection &watcher, std::chrono::milliseconds limit, std::chrono::milliseconds pause)
{
    // One deadline covers both the wait for the id and the polling.
    const auto until = std::chrono::steady_clock::now() + limit;
    if (m_pid.wait_until(until) != std::future_status::ready)
        return false; // the waiting side never came as far as its statement
    const qint64 pid = m_pid.get();
    if (watcher.driver() != db::Driver::PostgreSQL) {
        std::this_thread::sleep_for(pause);
        return true;
    }
    do {
        if (db::toInt(watcher
                          .Open(QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE pid = ? AND NOT granted"),
                                QVariantList{pid})
                          .value(0, 0)) > 0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < until);
    return false;
}

} // namespace support
