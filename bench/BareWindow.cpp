// The floor of our stack: one empty Qt window as large as the main window.
// Built a second time with one line of text in it, to tell what text costs.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(555, 371);
#ifdef BARE_WINDOW_WITH_TEXT
    new QLabel(QStringLiteral("Figura"), &window);
#endif
    window.show();
    return QApplication::exec();
}
