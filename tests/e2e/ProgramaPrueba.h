// PROG, the short program the timing-diagram tests run, at 2000h: MOV BX,1000h; MOV AL,5Ah;
// MOV [BX],AL; INC BX; MOV AL,A5h; MOV [BX],AL; INT 0.
#pragma once

#include <string>

namespace programaPrueba {

// PROG as the linker writes it: the title, an empty line, one record.
inline const std::string PROG_EJE = "Fichero Ejecutable!!\r\n\r\n"
                                    "20000F00"
                                    "BB0010" // 2000 MOV BX,1000h
                                    "B05A"   // 2003 MOV AL,5Ah
                                    "8807"   // 2005 MOV [BX],AL
                                    "FFC3"   // 2007 INC BX
                                    "B0A5"   // 2009 MOV AL,A5h
                                    "8807"   // 200B MOV [BX],AL
                                    "CD00"   // 200D INT 0
                                    "\r\n";

} // namespace programaPrueba
