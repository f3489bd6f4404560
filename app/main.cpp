/*
 * Creates Form1 after initialising the application, runs it, then returns the application's exit
 * code.
 */
#include "platform/forms/Application.h"
#include "ui/Principal.h"

int main(int, char** argv) {
    TApplication application(argv[0]);
    Application->Initialize();
    Application->SetDesktopEntry(FIGURAS_DESKTOP_ENTRY);
    Application->CreateForm(Form1);
    Application->Run();
    return Application->ExitCode();
}
