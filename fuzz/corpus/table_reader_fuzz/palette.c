// pemblor: c99-rgb kind=picture bits=16 swap16=yes palette=3
//Generado por Brenk 2005, Hecho 100% en México
//El mejor portal de Vozevuvododo www.example.org/glcd
//Imagen a Color 16 Bits,No Invertida, formato 5-6-5 

#include <stdint.h>

#define p_WIDTH 6
#define p_HEIGHT 10
#define p_ROW_BYTES 2
#define p_COLORS 3

static const uint16_t p_PALETTE[3] = {
0x00F8,0x1F00,0xFFFF
};

static const uint8_t p[20] = {
0x05,0x50,0x41,0x50,0x50,0x50,0x54,0x10,0x55,0x00,0xAA,0x00,0xA8,0x20,0xA0,0xA0,
0x82,0xA0,0x0A,0xA0
};
