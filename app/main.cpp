/*
 * Prints the help or version text and exits if an argument asks for it; otherwise sets up the
 * application, creates the main form, runs it and returns its exit code.
 */
#include "platform/forms/Application.h"
#include "ui/Principal.h"

#include <cstdio>
#include <string_view>

namespace {

constexpr const char* kUsage =
    "Usage: figuras [--help | --version]\n"
    "Opens one window, titled Form1, in which you choose a kind of figure, type\n"
    "its position and size and draw it in a chosen colour; only the rectangle\n"
    "(Retângulo) draws. The window's texts are in Portuguese.\n"
    "\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "Any other argument is ignored. The manual: man figuras\n";

// Adjacent literals are joined at compile time, so FIGURAS_VERSION must itself be a string
// literal.
constexpr const char* kVersion = "figuras " FIGURAS_VERSION "\n";

// What a terminal's user asks of any program, answered before anything opens
// a display; nullptr where nothing is asked.
const char* AnswerAsked(int argc, char** argv) {
    // The first match wins: "--version --help" prints only the version.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help") {
            return kUsage;
        }
        if (argument == "--version") {
            return kVersion;
        }
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    if (const char* answer = AnswerAsked(argc, argv)) {
        // Output may be buffered, so on a full disk fputs can succeed and only the flush fail.
        if (std::fputs(answer, stdout) < 0 || std::fflush(stdout) != 0) {
            std::fputs("figuras: cannot write to standard output\n", stderr);
            return 1;
        }
        return 0;
    }
    // A local of main, so it outlives Run and the ExitCode call.
    TApplication application(argv[0]);
    Application->Initialize();
    Application->SetDesktopEntry(FIGURAS_DESKTOP_ENTRY);
    Application->CreateForm(Form1);
    Application->Run();
    return Application->ExitCode();
}
