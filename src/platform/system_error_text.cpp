/*
 * Turns an errno value into a short Spanish phrase without capital or full stop, so that a caller
 * can append it to its own words. The number comes as an argument and errno itself is not read, so
 * a caller must save it before another call can overwrite it.
 */
#include "platform/system_error_text.h"

#include <cerrno>
#include <string>

namespace pemblor {

std::string SystemErrorText(int error) {
    switch (error) {
        case ENOENT:
            return "no existe";
        case EACCES:
        case EPERM:
            return "permiso denegado";
        case EROFS:
            return "el sistema de archivos es de solo lectura";
        case EISDIR:
            return "es una carpeta";
        case ENOTDIR:
            return "una parte de la ruta no es una carpeta";
        case ENAMETOOLONG:
            return "el nombre es demasiado largo";
        case ENOSPC:
        // An exhausted quota reads as a full disk, even if the disk has room for other users.
        case EDQUOT:
            return "el disco está lleno";
        case EFBIG:
            return "se ha superado el tamaño máximo de archivo";
        case EIO:
            return "error de entrada/salida del dispositivo";
        case EBADF:
            return "no está abierta";
        // Reached only where SIGPIPE is ignored, blocked or handled; its default action ends the
        // process before write can return this.
        case EPIPE:
            return "quien leía la ha cerrado";
        case ELOOP:
            return "demasiados enlaces simbólicos";
        // EMFILE is the process's own limit, ENFILE the whole system's.
        case EMFILE:
        case ENFILE:
            return "demasiados archivos abiertos";
        case EEXIST:
            return "ya existe";
        case EBUSY:
        case ETXTBSY:
            return "está en uso";
        case EXDEV:
            return "está en otro sistema de archivos";
        case ENOMEM:
            return "no hay memoria suficiente";
        case ENXIO:
        case ENODEV:
            return "no hay ningún dispositivo detrás";
        case EINVAL:
            return "el sistema de archivos no lo admite";
        default:
            // The C library's own text would be English; the number is what a search finds.
            return "error del sistema " + std::to_string(error);
    }
}

}  // namespace pemblor
