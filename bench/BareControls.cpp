// The main window's controls made of the toolkit's own widgets and placed by
// hand, as the layout places them: what the toolkit alone costs to make and
// draw this very window, the floor for the program's own start-up.

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>

#include <utility>

namespace {

QFrame* Panel(QWidget* parent, const QRect& bounds) {
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(bounds);
    return panel;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(555, 371);

    auto* group = new QGroupBox(QStringLiteral(" Figura "), &window);
    group->setGeometry(26, 20, 167, 135);
    const QStringList kinds = {QStringLiteral("Circulo"), QStringLiteral("Quadrado"),
                               QStringLiteral("Ret\u00e2ngulo"), QStringLiteral("Tri\u00e2ngulo")};
    for (int i = 0; i < kinds.size(); ++i) {
        (new QRadioButton(kinds[i], group))->setGeometry(8, 16 + i * 29, 151, 20);
    }

    // Hidden until a kind is chosen, as in the program.
    QFrame* boxes = Panel(&window, {218, 28, 215, 135});
    boxes->hide();
    const QStringList captions = {QStringLiteral("&Topo:"), QStringLiteral("&Esquerda:"),
                                  QStringLiteral("&Largura:"), QStringLiteral("&Altura:")};
    for (int i = 0; i < captions.size(); ++i) {
        auto* label = new QLabel(captions[i], boxes);
        label->setGeometry(24, 16 + i * 30, 48, 13);
        label->setAlignment(Qt::AlignRight);
        auto* box = new QLineEdit(boxes);
        box->setGeometry(78, 13 + i * 30, 98, 21);
        label->setBuddy(box);
    }
    for (const auto& [caption, top] : {std::pair{QStringLiteral("&Desenhar"), 128},
                                       std::pair{QStringLiteral("&Colorir"), 96}}) {
        auto* button = new QPushButton(caption, &window);
        button->setGeometry(448, top, 75, 25);
        button->hide();
    }

    Panel(&window, {216, 176, 217, 153});
    window.show();
    return QApplication::exec();
}
