/*
 * Runs the part of a test object's functions that an environment variable selects, by listing them
 * through the meta-object and passing the chosen names to QtTest as arguments. Without the
 * variable, or with arguments given, the call goes straight through to QtTest.
 */
#include "TestShards.h"

#include <QMetaMethod>
#include <QRegularExpression>

namespace TestSupport {

int execShard(QObject* test, int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString shard = qEnvironmentVariable("ORVANE_TEST_SHARD");
    if (shard.isEmpty() || argc > 1)
        return QTest::qExec(test, arguments);
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^(\\d+)/(\\d+)$")).match(shard);
    // A failed match captures empty strings, which convert to 0 and are refused below together
    // with k/n out of range.
    const int k = match.captured(1).toInt();
    const int n = match.captured(2).toInt();
    if (!match.hasMatch() || n < 1 || k < 1 || k > n) {
        qCritical("ORVANE_TEST_SHARD=%s is not k/n", qPrintable(shard));
        return 1;
    }
    // The test functions as QtTest finds them, in declaration order.
    const QMetaObject* meta = test->metaObject();
    QStringList functions;
    // Starting at methodOffset leaves out the slots inherited from QObject and other base classes.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        const QString name = QString::fromLatin1(method.name());
        if (method.methodType() != QMetaMethod::Slot || method.access() != QMetaMethod::Private
            || method.parameterCount() != 0 || name.endsWith(QLatin1String("_data"))
            || name == QLatin1String("initTestCase") || name == QLatin1String("cleanupTestCase")
            || name == QLatin1String("init") || name == QLatin1String("cleanup"))
            continue;
        functions << name;
    }
    QStringList mine;
    // For 2/3 over seven functions this takes indexes 1 and 4; 1/3 takes 0, 3 and 6, and 3/3 takes
    // 2 and 5.
    for (int i = k - 1; i < functions.size(); i += n)
        mine << functions.at(i);
    // No names would mean every function.
    if (mine.isEmpty()) {
        qCritical("shard %s of %lld test functions is empty", qPrintable(shard), static_cast<long long>(functions.size()));
        return 1;
    }
    return QTest::qExec(test, arguments + mine);
}

}
