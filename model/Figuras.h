#pragma once

#include "platform/graphics/Color.h"
#include "platform/rtl/Object.h"

#include <cstdint>

// What a figure keeps of an integer position or size: its low 16 bits, the
// value modulo 65536, so -1 becomes 65535 and 65536 becomes 0.
constexpr std::uint16_t DezesseisBits(std::int32_t valor) {
    return static_cast<std::uint16_t>(valor & 0xFFFF);
}

// A figure the user asked for: where it stands and what colour fills it.
// Positions and sizes are kept in 16 bits, as given modulo 65536.
class TFiguraGeometrica : public TObject {
public:
    void DefinirPosicao(std::uint16_t ATopo, std::uint16_t AEsquerda);
    void DefinirCor(TColor ACor);

    // Draws the figure onto an image control; anything else is refused.
    virtual void Desenhar(TObject* AAlvo) = 0;

    std::uint16_t Topo() const { return topo_; }
    std::uint16_t Esquerda() const { return esquerda_; }
    TColor Cor() const { return cor_; }

private:
    std::uint16_t topo_ = 0;
    std::uint16_t esquerda_ = 0;
    TColor cor_ = clBlack;
};

class TRetangulo : public TFiguraGeometrica {
public:
    void DefinirDimensoes(std::uint16_t ATopo, std::uint16_t AEsquerda, std::uint16_t ALargura,
                          std::uint16_t AAltura);

    // A black one-pixel outline filled with the colour, Largura x Altura pixels
    // from (Esquerda, Topo); earlier drawings stay.
    void Desenhar(TObject* AAlvo) override;

    std::uint16_t Altura() const { return altura_; }
    std::uint16_t Largura() const { return largura_; }

private:
    std::uint16_t altura_ = 0;
    std::uint16_t largura_ = 0;
};
