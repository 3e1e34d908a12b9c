#pragma once

#include <QString>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "windows/current_options.h"
#include "windows/picture_source.h"

namespace pemblor {

// What the animated-GIF window takes from the window that opens it: the options and the
// picture chosen there, the dialogs, and the one save dialog both windows share (a table cut
// from a GIF is offered under the same filter and name whichever window saves next).
class GifWindowHost {
  public:
    virtual ChosenOptions CurrentOptions() const = 0;
    virtual PictureSource CurrentPicture() const = 0;
    virtual Dialogs& DialogsInUse() = 0;
    // The filter and proposed name the next save offers.
    virtual void PresetSave(const QString& filter, const QString& fileName) = 0;
    // The shared save flow; the chosen path, or an empty string when nothing was written.
    virtual QString SaveWithDialog(const QString& text) = 0;
    // The frame tables of a run, for the display view to follow.
    virtual void TableGenerated(const std::string& text) = 0;
    // After a run's TableGenerated: how long each of its frames stays, in milliseconds.
    virtual void FramesTimed(std::vector<int> milliseconds) = 0;
    // The GIF window's playback shows frame index (from 0): the display view follows it.
    virtual void FrameShown(int index) = 0;
    // Why no table may be written with the options as they stand ("" when one may).
    virtual QString OptionsRefusal() const = 0;
    // The derived table name is no identifier of the dialect: the host says so (empty: clear).
    virtual void ShowNameWarning(const std::string& warning) = 0;
    // The warning's place under the options button holds four short lines: each name in it is
    // cut to this many characters, so the advice at its end is never clipped.
    static constexpr std::size_t WarningNameLength = 16;

  protected:
    ~GifWindowHost() = default;
};

}  // namespace pemblor
