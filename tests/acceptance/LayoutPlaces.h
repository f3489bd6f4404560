#pragma once

#include "ui/TiposFiguras.h"

#include <QRect>

#include <array>
#include <string_view>

// Where the main window's stored layout puts the window and the controls a
// user reaches, named as the layout names them: the window on the screen with
// its outer size; each control within the window's client area at 96 pixels
// per inch, a nested one moved by the places of the panels around it; and
// each item of rgTiposFiguras where the group's rule stands it.
struct LayoutPlaces {
    QRect Form1;
    QRect rgTiposFiguras;
    std::array<QRect, TiposFiguras::kQuantos> items;
    QRect pnFigura;
    QRect lbTopo;
    QRect lbEsquerda;
    QRect lbLargura;
    QRect lbAltura;
    QRect edTopo;
    QRect edEsquerda;
    QRect edLargura;
    QRect edAltura;
    QRect btColorir;
    QRect btDesenhar;
    QRect pnImagem;
    QRect Imagem;
};

// Reads the places through the program's own layout parser. Raises
// ELayoutError, naming the file and a line, for a malformed layout and for one
// that lacks one of these controls, a place or the items.
LayoutPlaces ReadLayoutPlaces(std::string_view text, std::string_view fileName);
