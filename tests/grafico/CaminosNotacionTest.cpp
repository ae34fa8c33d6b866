// The written form of the paths and the checks that every record passes when it is built.
#include "grafico/CaminoNotacion.h"
#include "grafico/CaminoValidacion.h"

#include <gtest/gtest.h>

#include <string_view>

TEST(CaminosNotacion, LeePuntosUnionesYCruces) {
    constexpr auto puntos = notacion::leePuntos<4>("300,156 D 300,220 L 160,220 U 160,156");
    static_assert(puntos.error == 0);
    static_assert(puntos.v[0].x == 300 && puntos.v[0].y == 156 && puntos.v[0].sentido == SENTIDO_ABAJO);
    static_assert(puntos.v[1].sentido == SENTIDO_IZQUIERDA && puntos.v[2].sentido == SENTIDO_ARRIBA);
    // The last point takes the direction of the one before it.
    static_assert(puntos.v[3].sentido == SENTIDO_ARRIBA);

    constexpr auto uniones = notacion::leeUniones<2>("300,190 RL*; 300,220 DL");
    static_assert(uniones.error == 0);
    static_assert(uniones.v[0].lado1 == SENTIDO_DERECHA && uniones.v[0].lado2 == SENTIDO_IZQUIERDA &&
                  uniones.v[0].salva == 1);
    static_assert(uniones.v[1].x == 300 && uniones.v[1].y == 220 && uniones.v[1].salva == 0);

    constexpr auto cruces = notacion::leeCruces<2>("365,220 U; 365,190 U");
    static_assert(cruces.error == 0 && cruces.v[1].y == 190 && cruces.v[1].sentido == SENTIDO_ARRIBA);

    static_assert(notacion::cuentaPuntos("470,359 U 470,288") == 2);
    static_assert(notacion::cuentaEntradas("") == 0 && notacion::cuentaEntradas("425,185 DD") == 1);
    static_assert(notacion::leeUniones<0>("").error == 0 && notacion::leeUniones<0>("").datos() == nullptr);
}

TEST(CaminosNotacion, SenalaElPrimerCaracterQueNoEncaja) {
    // error is 1 + the position of the first character that does not fit.
    EXPECT_EQ(notacion::leePuntos<2>("370,240 X 450,240").error, 9);        // unknown direction letter
    EXPECT_EQ(notacion::leePuntos<2>("370 240 R 450,240").error, 4);        // no comma
    EXPECT_EQ(notacion::leePuntos<2>("370,240  R 450,240").error, 9);       // two blanks
    EXPECT_EQ(notacion::leePuntos<2>("370,240 R 450,240 R").error, 18);     // text left over
    EXPECT_EQ(notacion::leePuntos<2>("370,240 R").error, 10);               // point missing
    EXPECT_EQ(notacion::leeUniones<2>("425,185 DD;425,240 UD*").error, 12); // no blank after ";"
    EXPECT_EQ(notacion::leeUniones<1>("425,185 D").error, 10);              // one side only
    EXPECT_EQ(notacion::leeCruces<1>("470,328 U*").error, 10);              // a crossing has no star
}

namespace {

// Reads a bus path of NP points and NU junctions at run time and checks it.
template <int32_t NP, int32_t NU>
DefectoCamino defectoDeBus(std::string_view puntos, std::string_view uniones, int32_t extremos = SIN_PUNTA) {
    const auto p = notacion::leePuntos<NP>(puntos);
    const auto u = notacion::leeUniones<NU>(uniones);
    EXPECT_EQ(p.error, 0) << puntos;
    EXPECT_EQ(u.error, 0) << uniones;
    return defectoDeCamino(CaminoBus{p.datos(), NP, u.datos(), NU, extremos});
}

} // namespace

TEST(CaminosNotacion, LasComprobacionesRechazanLosCaminosMalFormados) {
    using D = DefectoCamino;
    EXPECT_EQ(
        (defectoDeBus<4, 2>("370,240 R 406,240 D 406,328 R 516,328", "406,240 RR; 406,328 DR", PUNTA_FIN)),
        D::NINGUNO);
    EXPECT_EQ((defectoDeBus<2, 0>("370,240 R 370,240", "")), D::SEGMENTO_NULO);
    EXPECT_EQ((defectoDeBus<2, 0>("370,240 R 406,250", "")), D::SEGMENTO_DIAGONAL);
    EXPECT_EQ((defectoDeBus<2, 0>("370,240 L 406,240", "")), D::SENTIDO_EQUIVOCADO);
    EXPECT_EQ((defectoDeBus<2, 0>("370,240 D 406,240", "")), D::SENTIDO_EQUIVOCADO);
    EXPECT_EQ((defectoDeBus<2, 0>("3,240 R 406,240", "")), D::FUERA_DE_PAGINA);
    EXPECT_EQ((defectoDeBus<2, 0>("370,240 R 406,240", "", 0x1234)), D::EXTREMOS_DESCONOCIDOS);
    EXPECT_EQ((defectoDeBus<2, 1>("370,240 R 406,240", "380,241 UD")), D::UNION_FUERA_DEL_CAMINO);
    EXPECT_EQ((defectoDeBus<2, 2>("370,240 R 450,240", "425,240 UD*; 406,240 UD*")),
              D::UNIONES_SALVADAS_DESORDENADAS);
    // Junctions that save nothing may come in any order.
    EXPECT_EQ((defectoDeBus<2, 2>("370,240 R 450,240", "425,240 UD; 406,240 UD")), D::NINGUNO);
    // A corner box belongs on a turn, with the turn's outer edges: right then down has those of
    // up then left, not those of down then right.
    EXPECT_EQ((defectoDeBus<2, 1>("370,240 R 450,240", "406,240 RD")), D::ESQUINA_SIN_GIRO);
    EXPECT_EQ((defectoDeBus<3, 1>("370,240 R 406,240 D 406,328", "406,240 DR", PUNTA_FIN)),
              D::ESQUINA_SIN_GIRO);
    EXPECT_EQ((defectoDeBus<3, 1>("370,240 R 406,240 D 406,328", "406,240 UL", PUNTA_FIN)), D::NINGUNO);

    const CaminoBus vacio{nullptr, 0, nullptr, 0, SIN_PUNTA};
    EXPECT_EQ(defectoDeCamino(vacio), D::POCOS_PUNTOS);
}

TEST(CaminosNotacion, LosCrucesDeUnaFlechaVanEnSuOrdenYSuSentido) {
    constexpr auto puntos = notacion::leePuntos<3>("365,244 U 365,90 L 349,90");
    const struct {
        std::string_view cruces;
        DefectoCamino defecto;
    } casos[] = {
        {"365,220 U; 365,190 U", DefectoCamino::NINGUNO},
        {"365,190 U; 365,220 U", DefectoCamino::CRUCES_DESORDENADOS},
        {"365,220 D; 365,190 U", DefectoCamino::CRUCE_CONTRA_SENTIDO},
        {"366,220 U; 365,190 U", DefectoCamino::CRUCE_FUERA_DEL_CAMINO},
    };
    for (const auto& caso : casos) {
        const auto cruces = notacion::leeCruces<2>(caso.cruces);
        ASSERT_EQ(cruces.error, 0);
        const CaminoFlecha c{puntos.v, 3, cruces.v, 2};
        EXPECT_EQ(defectoDeCamino(c), caso.defecto) << caso.cruces;
    }
}
