// pemblor: c99 kind=picture epaper=bwr
//Generado por Brenk 2005, Hecho 100% en México
//El mejor portal de Vozevuvododo www.example.org/glcd

#include <stdint.h>

#define e_WIDTH 6
#define e_HEIGHT 10
#define e_ROW_BYTES 1

static const uint8_t e_BLACK[10] = {
0x3C,0x9C,0xCC,0xE4,0xF0,0x00,0x00,0x00,0x00,0x00
};

static const uint8_t e_COLOR[10] = {
0xC0,0x60,0x30,0x18,0x0C,0x0C,0x18,0x30,0x60,0xC0
};
