// The key codes every key loop compares: a character's code as a signed byte (Latin-1 letters
// negative), or 100h plus the PC scan code for keys without a character.
#pragma once

constexpr int TECLA_RETROCESO = 8;
constexpr int TECLA_TAB = 9;
constexpr int TECLA_INTRO = 13;
constexpr int TECLA_ESC = 27;
constexpr int TECLA_ALT_E = 0x112;
constexpr int TECLA_ALT_R = 0x113;
constexpr int TECLA_ALT_D = 0x120;
constexpr int TECLA_ALT_G = 0x122;
constexpr int TECLA_F1 = 0x13B;
constexpr int TECLA_F2 = 0x13C;
constexpr int TECLA_F3 = 0x13D;
constexpr int TECLA_F4 = 0x13E;
constexpr int TECLA_F5 = 0x13F;
constexpr int TECLA_F6 = 0x140;
constexpr int TECLA_F7 = 0x141;
constexpr int TECLA_F8 = 0x142;
constexpr int TECLA_F9 = 0x143;
constexpr int TECLA_F10 = 0x144;
constexpr int TECLA_INICIO = 0x147;
constexpr int TECLA_ARRIBA = 0x148;
constexpr int TECLA_REPAG = 0x149;
constexpr int TECLA_IZQUIERDA = 0x14B;
constexpr int TECLA_CENTRO = 0x14C;
constexpr int TECLA_DERECHA = 0x14D;
constexpr int TECLA_FIN = 0x14F;
constexpr int TECLA_ABAJO = 0x150;
constexpr int TECLA_AVPAG = 0x151;
constexpr int TECLA_INS = 0x152;
// Also the wake key that lets a blocked key read return.
constexpr int TECLA_SUPR = 0x153;
constexpr int TECLA_ALT_INS = 0x1A2;
