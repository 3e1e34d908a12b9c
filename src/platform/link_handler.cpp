#include "platform/link_handler.h"

#include <QDesktopServices>
#include <QUrl>

namespace pemblor {

void DesktopLinkHandler::Open(const QString& address) {
    // Only web addresses: the targets are build settings, but a setting must still never be
    // able to start a local program through the desktop's handler.
    const QUrl url = QUrl::fromUserInput(address);
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) return;
    QDesktopServices::openUrl(url);
}

}  // namespace pemblor
