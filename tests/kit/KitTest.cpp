/*
 * Pins the page size that drawing code and tests rely on.
 */
#include <gtest/gtest.h>

#include "kit/Kit.h"

TEST(Kit, PaginaDeSeisCientosCuarentaPorCuatrocientosOchenta) {
    EXPECT_EQ(bgi::ANCHO_PAGINA, 640);
    EXPECT_EQ(bgi::ALTO_PAGINA, 480);
}
