#include "support/database.h"

#include <gtest/gtest.h>

namespace {

using support::DatabaseTest;

class Connection : public DatabaseTest {};

TEST_P(Connection, opens_and_answers_the_server_date)
{
    EXPECT_TRUE(cn().isOpen());
    EXPECT_TRUE(cn().serverNow().isValid());
}

INSTANTIATE_TEST_SUITE_P(Db, Connection, support::backends(), support::backendName);

} // namespace
