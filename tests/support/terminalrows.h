#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTest>

namespace KorvaloTest {

// The columns of a table of terminal runs, in the program or in-process: the arguments, what
// standard input holds, what standard output and standard error must say, the exit status.
inline void addTerminalColumns()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QByteArray>("error");
    QTest::addColumn<int>("status");
}

} // namespace KorvaloTest
