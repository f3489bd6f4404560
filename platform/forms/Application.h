#pragma once

#include "platform/controls/Component.h"
#include "platform/controls/Events.h"
#include "platform/desktop/StartPlan.h"
#include "platform/forms/Form.h"
#include "platform/rtl/Format.h"

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QApplication;

// The program's one application object: starts the toolkit, makes the forms,
// runs the event loop, and reports every error that leaves an event handler.
class TApplication : public TComponent, private TEventDispatcher {
public:
    // Only the program's path reaches the toolkit: no argument changes what it does.
    explicit TApplication(const char* programPath);
    ~TApplication() override;

    std::string_view ClassName() const override { return "TApplication"; }

    void Initialize();
    // The desktop entry the program is installed with, without ".desktop":
    // desktops that know windows by it (Wayland's app_id) show its name and
    // icon. Before the first form is made.
    void SetDesktopEntry(const std::string& name);

    // Makes a form and its controls, by the function its layout compiled to,
    // fitted to a display of the given resolution; the first becomes the main
    // window.
    template <typename T>
    void CreateForm(T*& reference, int displayPixelsPerInch = TForm::ScreenPixelsPerInch()) {
        auto form = std::make_unique<T>();
        MakeControls(*form);
        form->Loaded(displayPixelsPerInch);
        reference = form.get();
        if (mainForm_ == nullptr) {
            mainForm_ = form.get();
        }
        InsertComponent(std::move(form));
    }

    // Shows the main window and handles events until it is closed. Where the
    // toolkit's own teardown may hang (Qt's Wayland client, on every Qt the
    // program runs on), the process ends here, with the exit code, once the
    // forms are gone.
    void Run();
    int ExitCode() const { return exitCode_; }

    TForm* MainForm() const { return mainForm_; }
    // What the start decided: the platform, the display's name, the
    // resolution, the desktop's preferred palette.
    const StartPlan& Plan() const { return startPlan_; }
    const std::string& Title() const { return title_; }

    // The modal error box: the whole message followed by ".", with the error
    // icon, an OK button and the application's title.
    void ShowException(const std::exception& error);

private:
    void Dispatch(const TNotifyEvent& handler, TObject* sender) override;
    void ShowError(const std::string& message, const std::vector<TTextSpan>& arguments = {});

    std::unique_ptr<QApplication> qt_;
    StartPlan startPlan_;
    std::string title_;
    TForm* mainForm_ = nullptr;
    int exitCode_ = 0;
    TEventDispatcher* previousDispatcher_ = nullptr;
};

// The title a program file's name gives: no folder, nothing from the first
// ".", the first letter capital and the others small ("figuras" -> "Figuras").
std::string TitleFromProgramPath(std::string_view path);

extern TApplication* Application;
