#pragma once

#include "ui/PrincipalPlaces.h"

#include <QRect>

#include <array>

// Where the main window's layout puts the window and the controls a user
// reaches, named as the layout names them: the window on the screen with its
// outer size; each control within the window's client area at 96 pixels per
// inch, a nested one moved by the places of the panels around it; and each
// item of rgTiposFiguras where the group's rule stands it.
struct LayoutPlaces {
    QRect Form1;
    QRect rgTiposFiguras;
    std::array<QRect, TiposFiguras::kCount> items;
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

// The places from the table the layout was compiled to.
LayoutPlaces PrincipalPlaces();
