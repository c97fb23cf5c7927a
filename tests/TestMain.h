#pragma once

#include "../app/Application.h"

#include <QApplication>
#include <QTest>

// Runs a Qt Test case with the program's own application settings, on the
// offscreen platform unless another one is asked for.
#define ZELVORIM_TEST_MAIN(TestObject)                                                                       \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                                  \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                         \
        QApplication app(argc, argv);                                                                        \
        configureApplication(app);                                                                           \
        TestObject test;                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
