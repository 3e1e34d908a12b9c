#pragma once

#include <QString>
#include <QStringList>

namespace pemblor {

// Hands a web address to the desktop, which opens it in the user's browser.
class LinkHandler {
  public:
    virtual ~LinkHandler() = default;
    virtual void Open(const QString& address) = 0;
};

class DesktopLinkHandler : public LinkHandler {
  public:
    void Open(const QString& address) override;
};

// Records the addresses instead of opening them, for tests.
class RecordingLinkHandler : public LinkHandler {
  public:
    QStringList Opened;
    void Open(const QString& address) override { Opened << address; }
};

}  // namespace pemblor
