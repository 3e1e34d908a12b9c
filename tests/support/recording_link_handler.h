#pragma once

#include <QStringList>

#include "platform/link_handler.h"

namespace pemblor {

// Records the addresses instead of opening them, so a test sees which link a click followed.
class RecordingLinkHandler : public LinkHandler {
  public:
    QStringList Opened;
    void Open(const QString& address) override { Opened << address; }
};

}  // namespace pemblor
