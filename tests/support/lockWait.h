#pragma once

#include "platform/db/connection.h"

#include <QtGlobal>

#include <chrono>
#include <future>

namespace support {

// One session of a test that is to wait on a lock another session of the test holds (a row's, a
// table's or an advisory lock): the waiting side names its connection before the statement that is
// to wait, and the test goes on once the server shows that session, and no other, waiting.
//
//   support::LockWait wait;
//   std::thread b([&] { db::Connection mine; mine.open(config); wait.named(mine); save(mine); });
//   EXPECT_TRUE(wait.seen(db().cn()));
//   held.commit();
class LockWait
{
public:
    LockWait();

    // On the waiting side, in its own thread, before the statement that is to wait.
    void named(db::Connection &waiting);

    // Whether the named session came to wait on a lock within `limit`, asked through `watcher` (a
    // connection of the test to the same server). SQLite shows no session's wait: there the test
    // gives the named session `pause` to reach its wait and answers true.
    bool seen(db::Connection &watcher, std::chrono::milliseconds limit = std::chrono::minutes(1),
              std::chrono::milliseconds pause = std::chrono::milliseconds(300));

private:
    std::promise<qint64> m_named; // the server's process of the waiting session; 0 on SQLite
    std::shared_future<qint64> m_pid;
};

} // namespace support
