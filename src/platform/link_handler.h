#pragma once

#include <QString>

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

}  // namespace pemblor
