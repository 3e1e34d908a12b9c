#pragma once

#include "platform/dialogs.h"
#include "windows/current_options.h"

namespace pemblor {

// What every part of the main window reads from the window that composes them: the options as
// all groups together say them, and the dialogs.
class PartHost {
  public:
    virtual ChosenOptions CurrentOptions() const = 0;
    virtual Dialogs& DialogsInUse() = 0;

  protected:
    ~PartHost() = default;
};

}  // namespace pemblor
