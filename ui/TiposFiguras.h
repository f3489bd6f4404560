#pragma once

// The kinds of figure by their index in rgTiposFiguras, in the order the
// layout lists the items; whatever drives the window from outside uses these too.
namespace TiposFiguras {

enum Tipo : int { Circulo = 0, Quadrado = 1, Retangulo = 2, Triangulo = 3 };
inline constexpr int kQuantos = 4;

} // namespace TiposFiguras
