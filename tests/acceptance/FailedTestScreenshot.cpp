/*
 * Saves the picture as a PNG named after the suite and the test, relative to the working folder.
 */
#include "tests/acceptance/FailedTestScreenshot.h"

#include <QString>

#include <gtest/gtest.h>

#include <iostream>

void KeepScreenshotOfFailedTest(const QImage& last) {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // Outside a running test there is no test info, and a test that failed before its first
    // screenshot has a null image.
    if (test == nullptr || !test->result()->Failed() || last.isNull()) {
        return;
    }
    const QString file =
        QStringLiteral("%1.%2.png")
            .arg(QLatin1String(test->test_suite_name()), QLatin1String(test->name()));
    last.save(file);
    std::cerr << "last screenshot: " << file.toStdString() << '\n';
}
