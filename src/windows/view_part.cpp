/*
 * Keeps the latest generated table or bank and shows it in one display view, created on first use.
 * The generators' notifications store their data whether or not the view is visible, and pass it
 * on only while it is. Opening the view replays what was stored, so nothing generated meanwhile is
 * lost.
 */
#include "windows/view_part.h"

#include <QEvent>
#include <QKeySequence>
#include <QShortcut>
#include <algorithm>

#include "platform/qt_dialogs.h"
#include "windows/display_view.h"
#include "windows/main_window_part_host.h"
#include "windows/window_kit.h"
#include "windows/window_placement.h"

namespace pemblor {

ViewPart::ViewPart(QWidget& window, PartHost& host) : window_(window), host_(host) {
    // The shortcut reaches the view from anywhere in the window.
    QShortcut* open = ProgramShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), &window);
    connect(open, &QShortcut::activated, this, &ViewPart::OpenDisplayView);
    // Unlike Ctrl+G, this keeps Qt's default window context, so it doesn't fire from the program's
    // other windows.
    auto* table = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), &window);
    connect(table, &QShortcut::activated, this, &ViewPart::OpenTableFile);
}

// The view is built without a Qt parent, so nothing else deletes it; null is fine here.
ViewPart::~ViewPart() { delete displayView_; }

void ViewPart::OpensFrom(QWidget* preview) {
    // The previews are where a user looks for a closer view.
    previews_.push_back(preview);
    preview->installEventFilter(this);
}

bool ViewPart::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick &&
        std::find(previews_.begin(), previews_.end(), watched) != previews_.end()) {
        OpenDisplayView();
        // Returning true keeps the double click from reaching the preview itself.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

DisplayView* ViewPart::DisplayViewWindow() {
    if (displayView_ == nullptr) {
        // Qt's own dialogs are asked from the view, over it; scripted ones (tests) are shared.
        Dialogs* shared = &host_.DialogsInUse();
        if (dynamic_cast<QtDialogs*>(shared) != nullptr) shared = nullptr;
        displayView_ = new DisplayView(nullptr, shared);
    }
    return displayView_;
}

void ViewPart::CloseDisplayView() {
    if (displayView_ != nullptr) displayView_->close();
}

void ViewPart::OpenDisplayView() {
    DisplayView* view = DisplayViewWindow();
    // The bank is tested first because BankWritten leaves LastTableText in place.
    if (LastBank)
        view->ShowBank(LastBank->Data, LastBank->Log);
    else if (LastTableText.empty())
        view->ShowNothing();
    else
        view->ShowTable(LastTableText);
    view->SetFrameDelays(LastFrameDelays);
    ShowNewWindow(view, &window_);
    // The picture takes the keys, so + and - zoom at once (the zoom box would take them as
    // typing).
    view->scrollArea_->setFocus();
}

void ViewPart::OpenTableFile() {
    DisplayView* view = DisplayViewWindow();
    // Read before the call, which may itself bring the view up.
    const bool wasVisible = view->isVisible();
    view->OnOpenTableClicked();
    if (!view->isVisible()) return;
    // Only a view that just appeared is moved; one already open stays put. With the main window's
    // frame at x 100 and 600 wide, topRight is 699 and the view lands at 707.
    if (!wasVisible) view->move(window_.frameGeometry().topRight() + QPoint(8, 0));
    view->activateWindow();
    view->scrollArea_->setFocus();
}

bool ViewPart::Following() const { return displayView_ != nullptr && displayView_->isVisible(); }

void ViewPart::TableGenerated(const std::string& text) {
    LastTableText = text;
    // Old delays belong to the previous table, so FramesTimed has to come after this call, or its
    // delays are wiped.
    LastFrameDelays.clear();
    // A leftover bank would hide this table at the next opening.
    LastBank.reset();
    if (Following()) displayView_->ShowTable(text);
}

void ViewPart::FramesTimed(std::vector<int> milliseconds) {
    LastFrameDelays = std::move(milliseconds);
    if (Following()) displayView_->SetFrameDelays(LastFrameDelays);
}

// The index isn't stored, so a frame shown while the view is hidden is not replayed.
void ViewPart::FrameShown(int index) {
    if (Following()) displayView_->FollowFrame(index);
}

void ViewPart::BankWritten(const std::string& bankData, const std::string& log) {
    LastBank = WrittenBank{bankData, log};
    if (Following()) displayView_->ShowBank(bankData, log);
}

}  // namespace pemblor
