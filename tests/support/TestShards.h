#pragma once

#include <QObject>
#include <QtTest>

// A slow test runs as several CTest entries (orvane_add_test ... SHARDS n),
// each with ORVANE_TEST_SHARD=k/n: entry k runs every n-th test function from
// the k-th on, so the entries run side by side and every function runs in
// exactly one. Run by hand without the variable, or with functions named on
// the command line, the binary runs as any QtTest binary does.
namespace TestSupport {

int execShard(QObject* test, int argc, char** argv);

}

// QTEST_MAIN with the shard's functions.
#define ORVANE_SHARDED_TEST_MAIN(TestObject)                                   \
    int main(int argc, char* argv[])                                          \
    {                                                                         \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();    \
        QTEST_MAIN_SETUP()                                                    \
        TestObject tc;                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                            \
        return TestSupport::execShard(&tc, argc, argv);                       \
    }
