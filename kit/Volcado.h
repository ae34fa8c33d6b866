// The page written out as a file: 8-bit indexed PNG, 8-bit indexed BMP (the index is the BGI
// colour, the palette the VGA colours) or a one-page PostScript document titled "TAVIX".
#pragma once

#include <cstdint>
#include <string>

namespace bgi {

class Volcado {
  public:
    // `imagen` is a copy of the page, Pagina::ANCHO * Pagina::ALTO indices row by row. Each answers
    // false, and leaves no file behind, when the file cannot be written.
    static bool png(const std::string& fichero, const uint8_t* imagen);
    static bool bmp(const std::string& fichero, const uint8_t* imagen);
    // The title "TAVIX" 0.75 inch from the left and top edges, the picture 0.25 inch below it,
    // `pulgadas` inches wide and as high as its proportions ask. False also when `pulgadas` is not
    // a positive number.
    static bool postScript(const std::string& fichero, const uint8_t* imagen, double pulgadas);
};

} // namespace bgi
