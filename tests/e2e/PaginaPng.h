// Reads back a page dumped by the headless kit: an 8-bit indexed PNG of 640x480 whose index is
// the BGI colour.
#pragma once

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace arranque {

// The colour indices row by row; empty when the file is missing or not such a PNG.
inline std::vector<uint8_t> leePagina(const std::filesystem::path& fichero) {
    std::FILE* f = std::fopen(fichero.c_str(), "rb");
    if (f == nullptr) return {};
    std::vector<uint8_t> pixeles;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, f);
        png_read_png(png, info, PNG_TRANSFORM_PACKING, nullptr);
        if (png_get_image_width(png, info) == 640 && png_get_image_height(png, info) == 480 &&
            png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE) {
            png_bytepp filas = png_get_rows(png, info);
            for (int y = 0; y < 480; ++y)
                pixeles.insert(pixeles.end(), filas[y], filas[y] + 640);
        }
    } else {
        pixeles.clear();
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return pixeles;
}

} // namespace arranque
