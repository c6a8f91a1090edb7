/*
 * Checks that the JSON reader counts nesting by open objects and arrays, ignores brackets inside
 * texts, and refuses a repeated key.
 */
#include "common/StrictJson.h"

#include <QtTest>

class TstStrictJson : public QObject
{
    Q_OBJECT

private slots:
    void depth_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("within");
        // Object, array, object make three, the limit used by depth(); in the next row the empty
        // array is the fourth.
        QTest::newRow("object of depth 3") << QByteArray("{\"a\":[{\"b\":1}]}") << true;
        QTest::newRow("object of depth 4") << QByteArray("{\"a\":[{\"b\":[]}]}") << false;
        QTest::newRow("brackets inside a text") << QByteArray("{\"a\":\"[[[[{{{{\"}") << true;
        QTest::newRow("escaped quote inside a text") << QByteArray("{\"a\":\"\\\"[[[[\"}") << true;
        // The text is a single backslash, so the quote after it closes the text and the later
        // brackets count.
        QTest::newRow("escaped backslash ends the text") << QByteArray("{\"a\":\"\\\\\",\"b\":[[[1]]]}") << false;
        QTest::newRow("siblings do not add up") << QByteArray("{\"a\":[[1]],\"b\":[[2]],\"c\":[[3]]}") << true;
    }
    void depth()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, within);
        QCOMPARE(StrictJson::withinDepth(text, 3), within);
        QJsonObject object;
        QCOMPARE(StrictJson::parseObject(text, object, 3), within);
    }

    void parseRefusesDuplicatesAtAnyDepth()
    {
        QJsonObject object;
        QVERIFY(!StrictJson::parseObject("{\"a\":{\"b\":1,\"\\u0062\":2}}", object, 8));
        QVERIFY(StrictJson::parseObject("{\"a\":{\"b\":1,\"c\":2}}", object, 8));
        QCOMPARE(object.value("a").toObject().value("c").toInt(), 2);
    }
};

QTEST_MAIN(TstStrictJson)
#include "tst_strictjson.moc"
