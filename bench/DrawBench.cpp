// The cost of one "&Desenhar" on the real main window, from the press to the
// repainted picture, and the memory the program holds as the drawings go on.
// Prints one result a line for figuras_bench: "rss DRAWS KIB", "draw WxH NS".

#include "platform/forms/Application.h"
#include "ui/Principal.h"

#include "PaintCounter.h"
#include "ResidentMemory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QRadioButton>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// As the user's press would: through the button's click event.
void PressDesenhar(TForm1& form) {
    form.btDesenhar->Click();
}

// Runs the event loop until the widget has had one more paint.
void WaitForPaint(const PaintCounter& painted, int before) {
    QElapsedTimer waited;
    waited.start();
    while (painted.Count() == before) {
        QCoreApplication::processEvents();
        if (waited.elapsed() > 10'000) {
            std::fprintf(stderr, "draw_bench: the picture was not repainted\n");
            std::exit(1);
        }
    }
}

void Draw(TForm1& form, const PaintCounter& painted) {
    const int before = painted.Count();
    PressDesenhar(form);
    WaitForPaint(painted, before);
}

// What the user types before pressing "&Desenhar".
void TypeRectangle(TForm1& form, int width, int height) {
    form.edTopo->SetText("10");
    form.edEsquerda->SetText("20");
    form.edLargura->SetText(std::to_string(width));
    form.edAltura->SetText(std::to_string(height));
}

void ChooseRectangle(TForm1& form) {
    const auto& items = form.rgTiposFiguras->Items();
    const auto found = std::find(items.begin(), items.end(), "Ret\u00e2ngulo");
    form.rgTiposFiguras->Button(static_cast<int>(found - items.begin()))->click();
}

struct Size {
    int width;
    int height;
    std::vector<std::int64_t> times;
};

// Draws the sizes in turn, so that whatever else the machine does falls on
// each alike; the typing and its repaint are done before the press is timed.
void TimeDraws(TForm1& form, const PaintCounter& painted, std::vector<Size>& sizes, int draws) {
    for (int i = -draws / 10; i < draws; ++i) {
        for (auto& size : sizes) {
            TypeRectangle(form, size.width, size.height);
            QCoreApplication::processEvents();
            const auto start = std::chrono::steady_clock::now();
            Draw(form, painted);
            const auto end = std::chrono::steady_clock::now();
            if (i >= 0) {
                size.times.push_back(
                    std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count());
            }
        }
    }
}

std::int64_t Median(std::vector<std::int64_t> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

} // namespace

int main(int, char** argv) {
    TApplication application(argv[0]);
    Application->Initialize();
    Application->CreateForm(Form1);
    if (Form1 == nullptr) {
        return 1;
    }
    TForm1& form = *Form1;
    PaintCounter painted(*form.Imagem->Widget());
    form.Show();
    WaitForPaint(painted, 0);
    ChooseRectangle(form);

    TypeRectangle(form, 30, 40);
    std::printf("rss 0 %ld\n", ResidentKib());
    int drawn = 0;
    for (const int checkpoint : {1'000, 10'000, 100'000}) {
        for (; drawn < checkpoint; ++drawn) {
            Draw(form, painted);
        }
        std::printf("rss %d %ld\n", drawn, ResidentKib());
        std::fflush(stdout);
    }

    std::vector<Size> sizes = {{30, 40, {}}, {65535, 65535, {}}};
    TimeDraws(form, painted, sizes, 1'000);
    for (const auto& size : sizes) {
        std::printf("draw %dx%d %lld\n", size.width, size.height,
                    static_cast<long long>(Median(size.times)));
    }
    std::fflush(stdout);
    return 0;
}
