// The floor of our stack: one empty Qt window as large as the main window.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(555, 371);
    window.show();
    return QApplication::exec();
}
