#pragma once

#include <memory>

class QApplication;

// Makes the toolkit's application object. Where the toolkit cannot start
// though its platform was seen able to (RefuseUnfitStart), it would abort
// with a core dump; instead the process ends here with exit code 1 after one
// line on standard error, "<program>: <the toolkit's first line>". `argc`
// and `argv` must outlive the object.
std::unique_ptr<QApplication> StartToolkit(int& argc, char** argv);
