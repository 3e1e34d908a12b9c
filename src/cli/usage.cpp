#include "cli/usage.h"

#include "pemblor_settings.h"

namespace pemblor::cli {

namespace {

// One block per command. An option's line says what it does, its values and its default, as
// the window starts, so a build script can leave out whatever it would set to the default.

constexpr std::string_view ProbeUsage = R"(Uso: pemblor-cli probe ARCHIVO

Muestra el tipo y el tamaño de la imagen como TIPO AxB (por ejemplo PNG 128x64).
TIPO es PNG, GIF, JPEG o BMP.
)";

constexpr std::string_view ImageUsage = R"(Uso: pemblor-cli image ARCHIVO [OPCIONES]

Tabla monocromática (BASIC, ANSI C) o a color (ANSI C RGB) de una imagen, la misma que
"Crea&r" y "&Guardar" de la ventana.

Opciones:
  --dialect basic|c|rgb  lenguaje de la tabla: basic (BASIC), c (ANSI C), rgb (ANSI C RGB).
                         Por omisión: basic.
  --bits 8|16            bits por píxel de la tabla a color. Por omisión: 8. Solo con
                         --dialect rgb.
  --invert               invierte la imagen ("Invertir Imagen"). Por omisión: sin invertir.
  --threshold N          umbral de blanco y negro, de 0 a 32767. Por omisión: 27084 (donde lo
                         deja "&Abrir"). No vale con --dialect rgb.
  -o SALIDA              archivo de la tabla. Por omisión: la salida estándar.
  --                     fin de las opciones: lo que sigue es el ARCHIVO.

La indicación del bucle de una tabla monocromática va a la salida de errores.
)";

constexpr std::string_view EepromUsage =
    R"(Uso: pemblor-cli eeprom --kbits TAMAÑO -o BANCO.bin [OPCIONES DE IMAGEN] IMAGEN ...

Banco de imágenes para una EEPROM I2C, con su registro de direcciones NOMBRE.log junto a
BANCO.bin (NOMBRE: la última imagen agregada).

Opciones:
  --kbits TAMAÑO   tamaño de la EEPROM en kilobits, con "." decimal (por ejemplo 256);
                   su espacio debe caber en 2147483647 bytes. Obligatoria.
  -o BANCO.bin     archivo de datos del banco. Obligatoria.
  --               fin de las opciones: lo que sigue son IMÁGENES.

Opciones de imagen (el orden importa: cada una vale para las IMÁGENES que la siguen, hasta
que otra la cambie, y una opción tras la última IMAGEN se rechaza):
  --bits 8|16      bits por píxel. Al empezar: 8.
  --invert         invierte las imágenes siguientes.
  --no-invert      deja de invertirlas. Al empezar: sin invertir.
)";

constexpr std::string_view FontUsage =
    R"(Uso: pemblor-cli font --family NOMBRE --size PUNTOS [OPCIONES]

Tabla de los caracteres imprimibles de una letra instalada, la misma que "Procesar &Letra"
y "&Guardar" de la ventana. Funciona sin pantalla.

Opciones:
  --family NOMBRE        familia de la letra, instalada (no se sustituye por otra).
                         Obligatoria.
  --size PUNTOS          tamaño en puntos, con "." decimal (8.25), de 1 a 512. Obligatoria.
  --bold, --italic, --underline, --strikeout
                         negrita, cursiva, subrayado, tachado. Por omisión: ninguno.
  --dialect basic|c      lenguaje de la tabla: basic (BASIC) o c (ANSI C). Por omisión: basic.
  --deep                 "Escaneo Profundo". Por omisión: sin él.
  -o SALIDA              archivo de la tabla. Por omisión: la salida estándar.
)";

constexpr std::string_view GifUsage = R"(Uso: pemblor-cli gif ARCHIVO [OPCIONES]

Una tabla por cuadro de un GIF animado, las mismas que "Procesar Gif Animado" y "&Guardar"
de la ventana del GIF.

Opciones:
  --dialect basic|c|rgb  lenguaje de las tablas: basic (BASIC), c (ANSI C), rgb (ANSI C RGB).
                         Por omisión: basic.
  --bits 8|16            bits por píxel de las tablas a color. Por omisión: 8. Solo con
                         --dialect rgb.
  --negative             invierte los cuadros ("Negativo"). Por omisión: sin invertir.
  --threshold N          umbral de blanco y negro, de 0 a 32767. Por omisión: 27084. No vale
                         con --dialect rgb.
  -o SALIDA              archivo de las tablas. Por omisión: la salida estándar.
  --                     fin de las opciones: lo que sigue es el ARCHIVO.

La indicación del bucle de las tablas monocromáticas va a la salida de errores.
)";

constexpr std::string_view Overview = R"(Uso: pemblor-cli ORDEN [OPCIONES]
     pemblor-cli ORDEN --help
     pemblor-cli --version

Convierte imágenes, letras y GIF animados en tablas para GLCD, sin ventanas.

Órdenes:
  probe ARCHIVO                        tipo y tamaño de una imagen
  image ARCHIVO [OPCIONES]             tabla de una imagen
  eeprom --kbits TAMAÑO -o BANCO.bin IMAGEN ...
                                       banco de imágenes para una EEPROM I2C
  font --family NOMBRE --size PUNTOS   tabla de una letra instalada
  gif ARCHIVO [OPCIONES]               una tabla por cuadro de un GIF animado

"pemblor-cli ORDEN --help" muestra las opciones de una orden, con sus valores por omisión.
Sin -o, la tabla se escribe en la salida estándar.
Códigos de salida: 0 bien, 1 argumentos erróneos, 2 entrada inutilizable,
3 el banco no cabe en la EEPROM, 4 no se pudo escribir la salida.
)";

struct CommandText {
    std::string_view Name;
    std::string_view Usage;
};

constexpr CommandText Commands[] = {
    {"probe", ProbeUsage}, {"image", ImageUsage}, {"eeprom", EepromUsage},
    {"font", FontUsage},   {"gif", GifUsage},
};

}  // namespace

std::string_view GeneralUsage() { return Overview; }

std::string_view CommandUsage(std::string_view command) {
    for (const CommandText& c : Commands)
        if (c.Name == command) return c.Usage;
    return {};
}

std::string VersionText() { return std::string("pemblor-cli ") + settings::Version; }

}  // namespace pemblor::cli
